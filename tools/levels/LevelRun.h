#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/AnalysisLimits.h"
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
    // The count and the first only: a level can have millions, kept compact by the search.
    std::size_t solutionCount = 0;
    std::shared_ptr<Solution> firstSolution;
    std::chrono::nanoseconds candidatesTime{0};
    SearchStats stats;  // `stopped`: the timeout ended the run, candidates or search
    // Why the run ended before every solution was found, when a bound ended it.
    std::vector<std::string> bounds;
};

// The analysis the game runs, within the game's bounds unless others are given. The
// timeout covers all of it, the candidates as well as the search; zero lets it run to its
// end.
LevelRun RunLevel(const std::filesystem::path& file, Difficulty diff,
                  std::chrono::milliseconds timeout, AnalysisLimits limits = {});

// The difficulty a level file belongs to, from the folder it sits in ("Levels/Bridges6/6-3").
std::optional<Difficulty> DifficultyOfFile(const std::filesystem::path& file);

double Milliseconds(std::chrono::nanoseconds duration);

}  // namespace corvela::tools
