#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/Difficulty.h"

namespace corvela {

// The progress that the selection screens show, summed over a pack or over the whole game.

// The four field sizes of a pack, 5x5 first.
std::array<Difficulty, 4> DifficultiesOf(Pack pack);

// Levels completed in order ("Done"), per difficulty and summed over a pack.
std::int32_t LevelsDone(Difficulty diff);
std::int32_t LevelsDone(Pack pack);
std::int32_t LevelCount(Pack pack);
std::int32_t TotalLevelCount();
std::int32_t StarsCount(Pack pack);

// "12/600": two decimal integers joined by a slash, no blanks.
std::string OutOf(std::int32_t part, std::int32_t whole);

}  // namespace corvela
