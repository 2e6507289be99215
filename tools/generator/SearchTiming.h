#pragma once

#include <vector>

#include "SetGenerator.h"

namespace corvela::generator {

// How long the game takes to build each level's candidates and search it to the end, in
// milliseconds, the best of `repeats` runs on the calling thread alone.
std::vector<std::vector<double>> TimeFullSearches(const std::vector<LevelSet>& sets, int repeats);

}  // namespace corvela::generator
