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

// A search records one path object per candidate and every solution points to those, so a
// player's path is held by exactly the solutions that point to the one object equal to it.
// Finding that object once turns scoring into comparing pointers.
struct PathProbe {
    std::size_t entry = 0;
    const Path* shared = nullptr;  // none: no solution holds the path
};

PathProbe ProbeFor(std::span<const std::shared_ptr<Solution>> solutions, const Path& path,
                   std::size_t entry) {
    PathProbe probe{entry};
    // The same objects recur in runs: skip the ones already found different.
    const Path* lastDifferent = nullptr;
    for (const auto& solution : solutions) {
        if (entry >= solution->Paths.size()) {
            continue;
        }
        const Path* candidate = solution->Paths[entry].get();
        if (candidate == lastDifferent) {
            continue;
        }
        if (candidate->Equals(path)) {
            probe.shared = candidate;
            return probe;
        }
        lastDifferent = candidate;
    }
    return probe;
}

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
            if (PathProbe probe = ProbeFor(solutions, *path, *entry); probe.shared != nullptr) {
                probes.push_back(probe);
            }
        }
    }
    // A stable counting sort: FitPaths takes few values, and this keeps the work linear.
    std::vector<std::size_t> perFit(paths.size() + 1, 0);
    for (const auto& solution : solutions) {
        std::int32_t fit = 0;
        const auto& own = solution->Paths;
        for (const PathProbe& probe : probes) {
            fit += probe.entry < own.size() && own[probe.entry].get() == probe.shared ? 1 : 0;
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
    // Kept from hint to hint: fresh memory for a list this long costs more than the ranking.
    static thread_local std::vector<std::shared_ptr<Solution>> ranked;
    ranked.resize(solutions.size());
    for (auto& solution : solutions) {
        ranked[next[static_cast<std::size_t>(solution->FitPaths)]++] = std::move(solution);
    }
    std::move(ranked.begin(), ranked.end(), solutions.begin());
    ranked.clear();
}

std::int32_t RankByFit(SolutionRecords& solutions,
                       const std::vector<std::shared_ptr<const Path>>& paths) {
    if (solutions.Count() == 0) {
        return 0;
    }
    // A player's path can only equal the candidate of its own start number, and equal
    // candidates of one number do not exist: a path is held by exactly the solutions that
    // chose that candidate. So scoring compares indices.
    struct IndexProbe {
        std::size_t number = 0;
        std::size_t candidate = 0;
    };
    std::vector<IndexProbe> probes;
    for (const auto& path : paths) {
        for (std::size_t number = 0; number < solutions.Numbers(); ++number) {
            const auto& first = solutions.PathOf(0, number);
            if (first->startPoint != path->startPoint) {
                continue;
            }
            const std::optional<std::size_t> candidate = solutions.CandidateOf(number, *path);
            if (candidate) {
                probes.push_back({number, *candidate});
            }
            break;
        }
    }
    const auto fit = [&probes](const SolutionRecords& records, std::size_t solution) {
        std::size_t held = 0;
        for (const IndexProbe& probe : probes) {
            held += records.Choice(solution, probe.number) == probe.candidate ? 1U : 0U;
        }
        return held;
    };
    solutions.StableSortDescending(fit, paths.size());
    return static_cast<std::int32_t>(fit(solutions, 0));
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
