#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "SetGenerator.h"

namespace corvela::generator {

// Writes each set's levels to <levels>/<name>/<value>-<n>, the path the game reads, and
// removes level files of those folders that the set no longer has. Returns the problems
// met, one line each; none when all went well.
std::vector<std::string> WriteLevelFiles(const std::filesystem::path& levels,
                                         const std::vector<LevelSet>& sets);

}  // namespace corvela::generator
