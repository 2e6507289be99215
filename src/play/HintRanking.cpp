#include "play/HintRanking.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace corvela {

namespace {

// Every solution lists its paths in the search order of the start numbers, so a player's
// path can only equal the one entry that leaves the same cell.
std::optional<std::size_t> EntryOf(const Solution& solution, const Point& start) {
    for (std::size_t i = 0; i < solution.Paths.size(); ++i) {
        if (solution.Paths[i]->startPoint == start) {
            return i;
        }
    }
    return std::nullopt;
}

// One player path against the entry it could equal. Solutions share one path object per
// candidate and come in search order, so the same objects recur in runs: remembering the
// last equal and the last different object saves nearly every comparison.
struct PathProbe {
    const Path* path;
    std::size_t entry;
    const Path* lastEqual = nullptr;
    const Path* lastDifferent = nullptr;

    bool HeldBy(const Solution& solution) {
        if (entry >= solution.Paths.size()) {
            return false;
        }
        const Path* candidate = solution.Paths[entry].get();
        if (candidate == lastEqual) {
            return true;
        }
        if (candidate == lastDifferent) {
            return false;
        }
        if (candidate->Equals(*path)) {
            lastEqual = candidate;
            return true;
        }
        lastDifferent = candidate;
        return false;
    }
};

}  // namespace

void RankByFit(std::span<std::shared_ptr<Solution>> solutions,
               const std::vector<std::shared_ptr<const Path>>& paths) {
    if (solutions.empty()) {
        return;
    }
    std::vector<PathProbe> probes;
    probes.reserve(paths.size());
    for (const auto& path : paths) {
        if (std::optional<std::size_t> entry = EntryOf(*solutions.front(), path->startPoint)) {
            probes.push_back({path.get(), *entry});
        }
    }
    // A stable counting sort: FitPaths takes few values, and this keeps the work linear.
    std::vector<std::size_t> perFit(paths.size() + 1, 0);
    for (const auto& solution : solutions) {
        std::int32_t fit = 0;
        for (PathProbe& probe : probes) {
            fit += probe.HeldBy(*solution) ? 1 : 0;
        }
        solution->FitPaths = fit;
        ++perFit[static_cast<std::size_t>(fit)];
    }
    std::vector<std::size_t> next(perFit.size(), 0);
    std::size_t at = 0;
    for (std::size_t fit = perFit.size(); fit-- > 0;) {
        next[fit] = at;
        at += perFit[fit];
    }
    std::vector<std::shared_ptr<Solution>> ranked(solutions.size());
    for (auto& solution : solutions) {
        ranked[next[static_cast<std::size_t>(solution->FitPaths)]++] = std::move(solution);
    }
    std::move(ranked.begin(), ranked.end(), solutions.begin());
}

std::shared_ptr<const Path> PathFrom(const Solution& solution, const Point& start) {
    const std::optional<std::size_t> entry = EntryOf(solution, start);
    return entry ? solution.Paths[*entry] : nullptr;
}

bool Holds(const Solution& solution, const Path& path) {
    return std::any_of(solution.Paths.begin(), solution.Paths.end(),
                       [&path](const auto& own) { return own->Equals(path); });
}

}  // namespace corvela
