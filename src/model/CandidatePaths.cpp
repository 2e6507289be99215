#include "model/CandidatePaths.h"

#include <algorithm>

#include "model/CrossingKey.h"

namespace corvela {

namespace {

// One pass, in this order: a removal is seen by every later step of the same pass.
void PruneClassic(const Field& field, PathOptionList& pathOptions) {
    const CrossingRule rule(field);
    std::vector<std::vector<CrossingKey>> keys(pathOptions.size());
    for (std::size_t i = 0; i < pathOptions.size(); ++i) {
        for (const auto& path : pathOptions[i].Paths) {
            keys[i].push_back(rule.KeyOf(*path));
        }
    }
    for (std::size_t a = 0; a < pathOptions.size(); ++a) {
        for (std::size_t b = 0; b < pathOptions.size(); ++b) {
            if (a == b) {
                continue;
            }
            auto& candidates = pathOptions[b].Paths;
            auto& candidateKeys = keys[b];
            for (std::size_t q = candidates.size(); q-- > 0;) {
                const bool crossesEveryWayOfA = std::all_of(
                    keys[a].begin(), keys[a].end(),
                    [&](const CrossingKey& p) { return rule.Crosses(candidateKeys[q], p, 0); });
                if (crossesEveryWayOfA) {
                    candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(q));
                    candidateKeys.erase(candidateKeys.begin() + static_cast<std::ptrdiff_t>(q));
                }
            }
        }
    }
}

}  // namespace

void FillPathOptions(const Field& field, PathOptionList& pathOptions) {
    for (StartPoint& start : pathOptions) {
        std::vector<Point> points{start.LocPoint};
        start.CalculateOptions(points, field);
    }
    std::stable_sort(
        pathOptions.begin(), pathOptions.end(),
        [](const StartPoint& a, const StartPoint& b) { return a.Paths.size() < b.Paths.size(); });
    if (IsClassic(field.Diff())) {
        PruneClassic(field, pathOptions);
    }
}

}  // namespace corvela
