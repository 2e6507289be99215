#pragma once

#include <cstdint>
#include <vector>

#include "Blueprint.h"
#include "LayoutPlan.h"
#include "Random.h"

namespace corvela::generator {

// Lays random non-crossing paths of the pack's rules on an empty blueprint: bridges with a
// path each way across, shared endpoints with several paths, then ordinary paths until the
// plan's share of the field is covered.
class PathLayer {
  public:
    PathLayer(Blueprint& blueprint, Random& random, const LayoutPlan& plan);

    void Lay();
    // One more path from a free cell, of the plan's lengths; false when none fits there.
    bool LayPathFrom(std::int32_t cell);

  private:
    struct Step {
        std::int32_t via = -1;  // a bridge crossed on the way, or -1
        std::int32_t to = -1;
    };

    void LayBridgeCrossings();
    void LayHubs();
    void LayFreePaths();
    void GrowEnds();

    // Extends `cells` from its back, and then from its front unless the front is fixed,
    // towards `target` cells.
    void Walk(std::vector<std::int32_t>& cells, std::int32_t target, bool frontFixed);
    void WalkFromBack(std::vector<std::int32_t>& cells, std::int32_t target);
    std::vector<Step> StepsFrom(std::int32_t cell, const std::vector<std::int32_t>& walk) const;
    bool Open(std::int32_t cell, const std::vector<std::int32_t>& walk) const;
    std::int32_t OpenNeighbours(std::int32_t cell, const std::vector<std::int32_t>& walk) const;
    std::uint32_t HugWeight(std::int32_t openNeighbours) const;
    std::int32_t Neighbour(std::int32_t cell, std::int32_t direction) const;
    std::int32_t TargetLength();
    bool Done() const;

    Blueprint& blueprint_;
    Random& random_;
    const LayoutPlan& plan_;
    std::vector<bool> reserved_;
};

}  // namespace corvela::generator
