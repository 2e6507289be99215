/*
 * Converts difficulties to and from numbers and names, and derives field size and pack. The values
 * 1 to 12 form three runs of four, one per pack, with sizes 5 to 8 in each; the name table and the
 * arithmetic both depend on that order.
 */
#include "model/Difficulty.h"

#include <array>

namespace corvela {

namespace {

// Indexed by value minus 1: Bridges5 is 5 and sits at index 4.
constexpr std::array<std::string_view, 12> kNames = {
    "Classic5", "Classic6", "Classic7", "Classic8", "Bridges5", "Bridges6",
    "Bridges7", "Bridges8", "Greedy5",  "Greedy6",  "Greedy7",  "Greedy8",
};

}  // namespace

std::string_view DifficultyName(Difficulty diff) {
    const std::int32_t value = ToInt(diff);
    // The enum can hold any 32-bit number, so the range is checked before indexing.
    if (value < 1 || value > 12) {
        return {};
    }
    return kNames[static_cast<std::size_t>(value - 1)];
}

std::optional<Difficulty> DifficultyFromName(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) {
            return static_cast<Difficulty>(i + 1);
        }
    }
    return std::nullopt;
}

std::optional<Difficulty> DifficultyFromInt(std::int32_t value) {
    if (value < 1 || value > 12) {
        return std::nullopt;
    }
    return static_cast<Difficulty>(value);
}

std::int32_t GetFieldSize(Difficulty diff) {
    const std::int32_t value = ToInt(diff);
    if (value < 1 || value > 12) {
        return 5;
    }
    // For Bridges7, value 7, (7 - 1) % 4 is 2, giving 7.
    return 5 + (value - 1) % 4;
}

std::optional<Pack> PackOf(Difficulty diff) {
    if (IsClassic(diff)) {
        return Pack::Classic;
    }
    if (IsBridges(diff)) {
        return Pack::Bridges;
    }
    if (IsGreedy(diff)) {
        return Pack::Greedy;
    }
    return std::nullopt;
}

std::string_view PackName(Pack pack) {
    switch (pack) {
        case Pack::Classic:
            return "Classic";
        case Pack::Bridges:
            return "Bridges";
        case Pack::Greedy:
            return "Greedy";
    }
    return {};
}

}  // namespace corvela
