#pragma once

#include <filesystem>

#include "model/LevelReader.h"

namespace corvela::backends {

// Reads the level file at `file`, at most kMaxLevelBytes of it, for the programs that name
// level files on the disk (the tools, tests and benchmarks); a missing, unreadable or longer
// file is an error like any other, naming the file.
LevelReadResult LoadLevelFile(const std::filesystem::path& file, Difficulty diff);

}  // namespace corvela::backends
