#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "model/Path.h"

namespace corvela {

class Field;

// One complete assignment: a path for every start number, in search order.
class Solution {
  public:
    // Copies of the candidates: own midPoints, EndValue 0. A hint hands the player the
    // very Path object held here, so they are shared and never changed.
    std::vector<std::shared_ptr<const Path>> Paths;
    // How many of the player's paths this solution holds; set and sorted by hints.
    std::int32_t FitPaths = 0;

    // True when `p` crosses none of `paths`, tested from the first to the last.
    static bool FitSolution(const std::vector<std::shared_ptr<const Path>>& paths, const Path& p,
                            const Field& field, const UsedCountSource& usedCount);

    bool Equals(const Solution& other) const;
    std::int32_t GetHashCode() const { return static_cast<std::int32_t>(Paths.size()) + FitPaths; }
};

}  // namespace corvela
