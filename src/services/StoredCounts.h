#pragma once

#include <cstdint>
#include <limits>

namespace corvela {

// The most hints a player can hold; a store that says more (or less than none) reads as
// this bound, and what it holds is left as it is until the player gains or spends one.
constexpr std::int32_t kMostHints = 9999;

// a + b, held at the bounds of 32 bits instead of wrapping.
constexpr std::int32_t SaturatingAdd(std::int32_t a, std::int32_t b) {
    const std::int64_t sum = std::int64_t{a} + std::int64_t{b};
    if (sum > std::numeric_limits<std::int32_t>::max()) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (sum < std::numeric_limits<std::int32_t>::min()) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(sum);
}

// "Hints" as stored, read within 0 to kMostHints.
std::int32_t StoredHints();
// A count the game only ever raises ("HintsUsed", "LastVisitCount"), read as at least 0.
std::int32_t StoredCount(const char* key);

}  // namespace corvela
