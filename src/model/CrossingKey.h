#pragma once

#include <cstdint>
#include <vector>

#include "model/Path.h"

namespace corvela {

class Field;

// A candidate reduced to what the crossing rule looks at, so that testing two candidates is
// a few bit operations. For paths laid by the enumeration (only empty and bridge cells
// before the endpoint) `Crosses` answers exactly as Path::IsCrossed.
struct CrossingKey {
    // Cells before the endpoint that may not be shared; bridges are left out in a Bridges
    // level. Fields have at most 8 x 8 cells.
    std::uint64_t cells = 0;
    std::int32_t start = 0;  // cell index of the start number
    std::int32_t end = 0;    // cell index of the endpoint
};

class CrossingRule {
  public:
    explicit CrossingRule(const Field& field);

    CrossingKey KeyOf(const Path& path) const;

    // usedAtEnd: how many paths already end at the common endpoint (only read when both
    // paths end on the same cell).
    bool Crosses(const CrossingKey& a, const CrossingKey& b, std::int32_t usedAtEnd) const {
        if (a.start == b.start || (a.cells & b.cells) != 0) {
            return true;
        }
        return a.end == b.end && !HasRoom(a.end, usedAtEnd);
    }

    // Whether an endpoint where `used` paths already end still takes another one.
    bool HasRoom(std::int32_t endIndex, std::int32_t used) const {
        if (!greedy_) {
            return false;
        }
        const std::int32_t capacity = capacity_[static_cast<std::size_t>(endIndex)];
        return capacity >= 2 && used < capacity;
    }

  private:
    const Field& field_;
    bool greedy_;
    bool bridgesShareable_;
    std::vector<std::int32_t> capacity_;
};

}  // namespace corvela
