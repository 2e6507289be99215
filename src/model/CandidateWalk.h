#pragma once

#include <cstdint>
#include <vector>

#include "model/Point.h"
#include "model/WorkBudget.h"

namespace corvela {

class Field;
class StartPoint;

// The enumeration of one start number's candidates as an explicit walk that can pause after
// any step and resume where it stood: the same candidates in the same order as the
// recursive description (above, below, left, right at every cell).
class CandidateWalk {
  public:
    // `points` is the path laid so far, the start cell first; candidates extend it.
    CandidateWalk(StartPoint& start, const Field& field, std::vector<Point> points);

    enum class Outcome { Paused, Done, OverBound };
    // Goes on until the walk is done or the budget is spent; ends early once `steps` (the
    // cells tried, counted on) passes maxSteps or the start number has more than maxPaths.
    Outcome Resume(WorkBudget& budget, std::uint64_t& steps, std::uint64_t maxSteps,
                   std::size_t maxPaths);

  private:
    bool Holds(const Point& p) const;
    std::uint64_t Bit(const Point& p) const;

    StartPoint& start_;
    const Field& field_;
    std::vector<Point> points_;
    std::vector<std::uint8_t> nextStep_;  // per laid cell beyond the prefix: the next direction
    std::size_t prefix_;
    std::uint64_t laid_ = 0;  // cells of points_, for a constant-time "already on the path"
};

}  // namespace corvela
