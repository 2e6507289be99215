/*
 * Runs every level of every set through RunAsTheGame one after another and keeps the fastest
 * total, so the result has one row per set and one time per level, both in input order.
 */
#include "SearchTiming.h"

#include <algorithm>
#include <limits>

#include "GameRun.h"

namespace corvela::generator {

std::vector<std::vector<double>> TimeFullSearches(const std::vector<LevelSet>& sets, int repeats) {
    std::vector<std::vector<double>> times;
    for (const LevelSet& set : sets) {
        std::vector<double>& setTimes = times.emplace_back();
        for (const MadeLevel& level : set.levels) {
            double best = std::numeric_limits<double>::infinity();
            // Zero or negative repeats still give one run, so the starting infinity does not end
            // up in the result.
            for (int i = 0; i < std::max(1, repeats); ++i) {
                const GameRun run = RunAsTheGame(level.text, set.diff);
                best =
                    std::min(best, std::chrono::duration<double, std::milli>(run.Total()).count());
            }
            setTimes.push_back(best);
        }
    }
    return times;
}

}  // namespace corvela::generator
