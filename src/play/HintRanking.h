#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "model/Path.h"
#include "model/Solution.h"
#include "model/SolutionList.h"

namespace corvela {

// Sets each solution's FitPaths to the number of `paths` it holds (by Path::Equals) and
// reorders the solutions by it, highest first; solutions that fit equally keep their order.
// Runs under the solutions lock, so it must stay quick for levels of many thousand solutions:
// it relies on the solutions coming from one search, which records one path object per
// candidate, so that equal paths at the same place of two solutions are the same object.
void RankByFit(std::span<std::shared_ptr<Solution>> solutions,
               const std::vector<std::shared_ptr<const Path>>& paths);

// The same for the recorded solutions of a search, which share their paths by construction;
// returns the FitPaths of the first solution after the ranking (0 when there is none).
std::int32_t RankByFit(SolutionRecords& solutions,
                       const std::vector<std::shared_ptr<const Path>>& paths);

// The path of `solution` that leaves `start`, or null.
std::shared_ptr<const Path> PathFrom(const Solution& solution, const Point& start);

// Whether `solution` holds a path equal to `path`.
bool Holds(const Solution& solution, const Path& path);

}  // namespace corvela
