#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/CandidatePaths.h"
#include "model/Difficulty.h"
#include "model/LevelReader.h"
#include "model/SolutionSearch.h"

namespace corvela::tools {

// One level read, its candidates built and its search run, timed the way the game does it.
struct LevelRun {
    std::string source;
    std::optional<LevelError> error;
    std::shared_ptr<const Field> field;
    std::shared_ptr<const PathOptionList> pathOptions;  // in search order
    std::vector<std::shared_ptr<Solution>> solutions;
    std::chrono::nanoseconds candidatesTime{0};
    SearchStats stats;
};

// A timeout of zero lets the search run to its end.
LevelRun RunLevel(const std::filesystem::path& file, Difficulty diff,
                  std::chrono::milliseconds timeout);

// The difficulty a level file belongs to, from the folder it sits in ("Levels/Bridges6/6-3").
std::optional<Difficulty> DifficultyOfFile(const std::filesystem::path& file);

double Milliseconds(std::chrono::nanoseconds duration);

}  // namespace corvela::tools
