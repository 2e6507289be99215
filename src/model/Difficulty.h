#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace corvela {

enum class Difficulty : std::int32_t {
    Classic5 = 1,
    Classic6 = 2,
    Classic7 = 3,
    Classic8 = 4,
    Bridges5 = 5,
    Bridges6 = 6,
    Bridges7 = 7,
    Bridges8 = 8,
    Greedy5 = 9,
    Greedy6 = 10,
    Greedy7 = 11,
    Greedy8 = 12,
};

enum class Pack { Classic, Bridges, Greedy };

inline constexpr Difficulty kAllDifficulties[] = {
    Difficulty::Classic5, Difficulty::Classic6, Difficulty::Classic7, Difficulty::Classic8,
    Difficulty::Bridges5, Difficulty::Bridges6, Difficulty::Bridges7, Difficulty::Bridges8,
    Difficulty::Greedy5,  Difficulty::Greedy6,  Difficulty::Greedy7,  Difficulty::Greedy8,
};

constexpr std::int32_t ToInt(Difficulty diff) {
    return static_cast<std::int32_t>(diff);
}

// The name doubles as the prefix of preference keys and as the level folder, so it must
// never change. Values outside the table give an empty name.
std::string_view DifficultyName(Difficulty diff);
std::optional<Difficulty> DifficultyFromName(std::string_view name);
std::optional<Difficulty> DifficultyFromInt(std::int32_t value);

// 5 + (value - 1) mod 4; a value outside 1..12 gives 5.
std::int32_t GetFieldSize(Difficulty diff);

// Pack rules test the value range, so an unknown value belongs to no pack.
constexpr bool IsClassic(Difficulty diff) {
    return ToInt(diff) >= 1 && ToInt(diff) <= 4;
}
constexpr bool IsBridges(Difficulty diff) {
    return ToInt(diff) >= 5 && ToInt(diff) <= 8;
}
constexpr bool IsGreedy(Difficulty diff) {
    return ToInt(diff) >= 9 && ToInt(diff) <= 12;
}

std::optional<Pack> PackOf(Difficulty diff);
std::string_view PackName(Pack pack);

}  // namespace corvela
