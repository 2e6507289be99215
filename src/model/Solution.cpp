#include "model/Solution.h"

namespace corvela {

bool Solution::FitSolution(const std::vector<std::shared_ptr<const Path>>& paths, const Path& p,
                           const Field& field, const UsedCountSource& usedCount) {
    for (const auto& placed : paths) {
        if (Path::IsCrossed(*placed, p, field, usedCount)) {
            return false;
        }
    }
    return true;
}

bool Solution::Equals(const Solution& other) const {
    // Solutions of one level always hold as many paths; a shorter other simply differs.
    if (other.Paths.size() < Paths.size()) {
        return false;
    }
    for (std::size_t i = 0; i < Paths.size(); ++i) {
        if (!Paths[i]->Equals(*other.Paths[i])) {
            return false;
        }
    }
    return true;
}

}  // namespace corvela
