#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "model/AnalysisLimits.h"
#include "model/CandidatePaths.h"
#include "model/CandidateWalk.h"
#include "model/CrossingKey.h"
#include "model/WorkBudget.h"

namespace corvela {

// FillPathOptions in steps that can pause anywhere and resume: every start number's
// candidates, the search order, the Classic pruning, within the given limits.
class PathOptionsBuilder {
  public:
    PathOptionsBuilder(const Field& field, PathOptionList& pathOptions, AnalysisLimits limits);

    enum class Outcome { Paused, Done, Stopped, TooManyWalkSteps, TooManyCandidates };
    Outcome Resume(WorkBudget& budget);

    std::uint64_t WalkSteps() const { return walkSteps_; }
    std::size_t Candidates() const { return candidates_; }

  private:
    enum class Phase { Walk, Prune, Done };

    Outcome Walk(WorkBudget& budget);
    void Order();
    Outcome Prune(WorkBudget& budget);
    void DropMarked(std::size_t b);

    const Field& field_;
    PathOptionList& pathOptions_;
    AnalysisLimits limits_;
    Phase phase_ = Phase::Walk;
    std::uint64_t walkSteps_ = 0;
    std::size_t candidates_ = 0;

    std::size_t walking_ = 0;  // start point whose walk runs
    std::optional<CandidateWalk> walk_;

    CrossingRule rule_;
    std::vector<std::vector<CrossingKey>> keys_;
    std::size_t a_ = 0;
    std::size_t b_ = 0;
    std::optional<std::size_t> qLeft_;  // candidates of b not yet tested, from the last
    std::vector<bool> marked_;          // candidates of b that cross every way of a
};

}  // namespace corvela
