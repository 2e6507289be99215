/*
 * Computes candidates and solutions by plain recursion, as a yardstick for the game's faster code.
 * ReferencePrepare reads a level, lists each number's paths through ReferenceOptions, sorts the
 * numbers by how many they have and, for Classic levels, prunes. ReferenceSearch then places one
 * path per number in that order. Order matters throughout, since tests may compare solutions as
 * lists and not as sets.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "LevelFixture.h"
#include "model/Solution.h"

namespace corvela::testing {

// The candidates as the rules describe them, the slow, literal way: a recursive walk with a
// list search for visited cells, a stable sort, and the Classic pruning erasing one by one.
inline void ReferenceOptions(const Field& field, std::vector<Point>& points, StartPoint& start) {
    const Point last = points.back();
    std::optional<Point> last2;
    if (points.size() >= 2) {
        last2 = points[points.size() - 2];
    }
    // The start cell is already in points. For a 4, sizes 1 and 2 are below 3 and take an empty
    // middle cell; at size 3 the next cell must be an endpoint. A 2 looks for its endpoint at
    // once.
    const bool needsMiddle = static_cast<std::int32_t>(points.size()) < start.Value - 1;
    for (const Point& step : kNeighbourSteps) {
        const Point next(last.X + step.X, last.Y + step.Y);
        if (!StartPoint::IsBridgeValid(last, last2, next, field) ||
            !StartPoint::IsPointValid(next, field)) {
            continue;
        }
        const CellModel& cell = field.Cell(next);
        if ((needsMiddle ? cell.Value != 0 : !cell.IsEnd) ||
            std::find(points.begin(), points.end(), next) != points.end()) {
            continue;
        }
        points.push_back(next);
        if (needsMiddle) {
            ReferenceOptions(field, points, start);
        } else {
            start.AddPath(points, field);
        }
        // Takes the step back, so that the next neighbour is tried from the same trail.
        points.pop_back();
    }
}

inline PreparedLevel ReferencePrepare(std::string_view text, Difficulty diff) {
    Level level = MustRead(text, diff);
    auto options = std::make_shared<PathOptionList>(std::move(level.PathOptions));
    for (StartPoint& start : *options) {
        std::vector<Point> points{start.LocPoint};
        ReferenceOptions(level.field, points, start);
    }
    // Stable, so numbers with equally many candidates keep their order. The list is not sorted
    // again after pruning, which can change the counts.
    std::stable_sort(options->begin(), options->end(),
                     [](const auto& a, const auto& b) { return a.Paths.size() < b.Paths.size(); });
    if (IsClassic(diff)) {
        const UsedCountSource none = [](const Point&) { return 0; };
        for (std::size_t a = 0; a < options->size(); ++a) {
            for (std::size_t b = 0; b < options->size(); ++b) {
                if (a == b) {
                    continue;
                }
                auto& candidates = (*options)[b].Paths;
                // Runs from the back, so an erase does not shift the candidates still to be
                // checked.
                for (std::size_t q = candidates.size(); q-- > 0;) {
                    const auto& ways = (*options)[a].Paths;
                    // A candidate that crosses each way of another number leaves that number no
                    // path and can go. With no ways at all all_of is true, so a number without
                    // candidates empties the other lists as well.
                    const bool crossesAll =
                        std::all_of(ways.begin(), ways.end(), [&](const auto& p) {
                            return Path::IsCrossed(*candidates[q], *p, level.field, none);
                        });
                    if (crossesAll) {
                        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(q));
                    }
                }
            }
        }
    }
    return {std::make_shared<const Field>(std::move(level.field)), std::move(options)};
}

// What the search must find, written the slow, literal way: Solution::FitSolution with the
// partial solution's own endpoint counts, and the written contains-test before each append.
inline std::vector<std::shared_ptr<Solution>> ReferenceSearch(const PreparedLevel& level) {
    const PathOptionList& options = *level.pathOptions;
    std::vector<std::shared_ptr<Solution>> found;
    std::vector<std::shared_ptr<const Path>> partial;
    std::vector<std::int32_t> used(level.field->CellCount(), 0);
    const UsedCountSource usedCount = [&](const Point& p) { return used[level.field->IndexOf(p)]; };
    auto endOf = [&](const Path& p) -> std::int32_t& {
        return used[level.field->IndexOf(p.midPoints.back())];
    };
    // Tries each candidate of number j on top of those placed before it. The path and its endpoint
    // count are added before going deeper and taken away after, so the next candidate meets the
    // same state.
    std::function<void(std::size_t)> place = [&](std::size_t j) {
        for (const auto& q : options[j].Paths) {
            if (!Solution::FitSolution(partial, *q, *level.field, usedCount)) {
                continue;
            }
            partial.push_back(q);
            ++endOf(*q);
            if (partial.size() == options.size()) {
                auto solution = std::make_shared<Solution>();
                solution->Paths = partial;
                bool present = false;
                for (const auto& s : found) {
                    present |= s->Equals(*solution);
                }
                if (!present) {
                    found.push_back(solution);
                }
            } else {
                place(j + 1);
            }
            --endOf(*q);
            partial.pop_back();
        }
    };
    // Without numbers there is no solution, and place(0) would read past the end of an empty list.
    if (!options.empty()) {
        place(0);
    }
    return found;
}

}  // namespace corvela::testing
