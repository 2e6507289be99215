/*
 * Turns touches into verdicts, and a board with its best solution into a hint plan, changing
 * neither. A stroke runs from StartStroke in JudgePress through repeated JudgeDragOver calls,
 * which grow or shorten the trail, to EndStroke, when JudgeRelease decides whether the trail
 * counts. The drag helpers do no bounds check of their own, so JudgeDragOver tests Contains before
 * it calls them.
 */
#include "model/PlayRules.h"

#include <algorithm>
#include <cstdlib>

namespace corvela {

namespace {

bool HoldsEqual(const std::vector<std::shared_ptr<const Path>>& paths, const Path& path) {
    return std::any_of(paths.begin(), paths.end(),
                       [&path](const auto& own) { return own->Equals(path); });
}

}  // namespace

PressVerdict JudgePress(const Board& board, const Trail& trail, const Point& cell, bool press,
                        bool locked) {
    if (locked || !board.Contains(cell) || board.Complete()) {
        return PressVerdict::Ignore;
    }
    const CellModel& model = board.Cell(cell);
    // Tested before IsEnd, so a press on a held endpoint removes paths while one on a free
    // endpoint is ignored.
    if (board.Holds(cell)) {
        return PressVerdict::RemovePaths;
    }
    if (model.IsEnd) {
        return PressVerdict::Ignore;
    }
    // A release on a start number skips this branch and falls through to EndStroke, as does any
    // touch on a free cell with Value 0.
    if (press && model.Value != 0) {
        return trail.Empty() ? PressVerdict::StartStroke : PressVerdict::Ignore;
    }
    return PressVerdict::EndStroke;
}

ReleaseVerdict JudgeRelease(const Trail& trail, std::int32_t releasedValue) {
    if (trail.Empty()) {
        return ReleaseVerdict::Nothing;
    }
    // An endpoint can only be entered as the path's last cell, so a last cell with a value is
    // an endpoint.
    const bool finished =
        trail.Length() == releasedValue && trail.number != 0 && trail.endValue != 0;
    return finished ? ReleaseVerdict::Finish : ReleaseVerdict::ThrowAway;
}

bool IsFullEndpoint(const Board& board, const Point& cell) {
    const CellModel& model = board.Cell(cell);
    return model.IsEnd && board.EndsAt(cell) >= model.InputCount;
}

bool IsOccupied(const Board& board, const Point& cell) {
    const CellModel& model = board.Cell(cell);
    // On a Greedy board a held bridge is occupied; elsewhere a held endpoint is, whatever its
    // InputCount.
    const bool shared = board.IsGreedy() ? model.IsEnd : model.IsBridge;
    return !shared && board.Holds(cell);
}

bool KeepsStraightOverBridge(const Board& board, const Trail& trail, const Point& cell) {
    const std::size_t count = trail.points.size();
    if (count < 2 || !board.Cell(trail.points.back()).IsBridge) {
        return true;
    }
    const Point& last = trail.points.back();
    const Point& beforeLast = trail.points[count - 2];
    // Absolute distances accept both directions: after (2,1) and a bridge at (2,2), the cells
    // (2,3) and (2,1) pass but (3,2) fails. Refusing (2,1) would make StepBack impossible from a
    // bridge.
    return std::abs(last.X - beforeLast.X) == std::abs(last.X - cell.X) &&
           std::abs(last.Y - beforeLast.Y) == std::abs(last.Y - cell.Y);
}

bool IsNextToTrail(const Trail& trail, const Point& cell) {
    if (trail.Empty()) {
        return true;
    }
    const Point& last = trail.points.back();
    // Also true for the last cell itself, at distance 0; JudgeDragOver rules that out with
    // trail.Holds.
    return (cell.X == last.X && std::abs(cell.Y - last.Y) < 2) ||
           (cell.Y == last.Y && std::abs(cell.X - last.X) < 2);
}

bool EndpointTooEarly(const Board& board, const Trail& trail, const Point& cell) {
    // Number 5 at trail length 3 leaves 2, so the endpoint is refused; at length 4 it leaves 1 and
    // may close the path.
    return board.Cell(cell).Value != 0 && trail.number - trail.Length() > 1;
}

DragVerdict JudgeDragOver(const Board& board, const Trail& trail, const Point& cell, bool locked) {
    if (locked || trail.Empty() || trail.number == 0 || !board.Contains(cell) || board.Complete()) {
        return DragVerdict::Ignore;
    }
    if (IsFullEndpoint(board, cell) || IsOccupied(board, cell) ||
        !KeepsStraightOverBridge(board, trail, cell)) {
        return DragVerdict::Ignore;
    }
    const CellModel& model = board.Cell(cell);
    const bool shorterThanItsNumber = trail.Length() != trail.number;
    const bool emptyOrEndpoint = model.Value == 0 || model.IsEnd;  // a bridge's Value is 0
    // A full-length trail cannot grow, but it still reaches the StepBack test below and can be
    // shortened.
    if (!trail.Holds(cell) && IsNextToTrail(trail, cell) && shorterThanItsNumber &&
        emptyOrEndpoint) {
        return EndpointTooEarly(board, trail, cell) ? DragVerdict::Ignore : DragVerdict::Extend;
    }
    const std::size_t count = trail.points.size();
    if (count >= 2 && trail.points[count - 2] == cell) {
        return DragVerdict::StepBack;
    }
    return DragVerdict::Ignore;
}

HintPlan PlanHint(const Board& board, const Solution& best) {
    HintPlan plan;
    if (best.Paths.empty()) {
        return plan;
    }
    if (board.paths.empty()) {
        plan.hint = best.Paths.front();
        return plan;
    }
    // Every board path fits, so nothing is removed; the hint is the first solution path not yet
    // drawn, or none if all are.
    if (best.FitPaths == static_cast<std::int32_t>(board.paths.size())) {
        for (const auto& path : best.Paths) {
            if (!HoldsEqual(board.paths, *path)) {
                plan.hint = path;
                break;
            }
        }
        return plan;
    }
    // The paths that do not fit go; the hint is the right path of the last number that went.
    Board after(board.SharedField());
    std::optional<Point> lastRemoved;
    for (const auto& path : board.paths) {
        if (HoldsEqual(best.Paths, *path)) {
            after.paths.push_back(path);
        } else {
            plan.removals.push_back(path->startPoint);
            lastRemoved = path->startPoint;
        }
    }
    const Point from = lastRemoved.value_or(Point{});
    for (const auto& path : best.Paths) {
        if (path->startPoint == from) {
            plan.hint = path;
            break;
        }
    }
    if (!plan.hint) {
        return plan;
    }
    // Whatever still stands in its way goes too; an endpoint with room left is no obstacle,
    // counted on the paths that are left.
    const auto usedCount = [&after](const Point& p) { return after.EndsAt(p); };
    // Runs backwards because an erase shifts only entries already visited. usedCount reads `after`
    // by reference, so endpoint counts follow each erase.
    for (std::size_t i = after.paths.size(); i-- > 0;) {
        if (Path::IsCrossed(*after.paths[i], *plan.hint, after.GetField(), usedCount)) {
            plan.removals.push_back(after.paths[i]->startPoint);
            after.paths.erase(after.paths.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    return plan;
}

std::int32_t StarsFor(std::int32_t moves, std::int32_t pairs) {
    // Widened to 64 bits so the subtraction cannot overflow. With 5 pairs, up to 6 moves give 3
    // stars, 7 give 2 and 8 give 1.
    const std::int64_t extra = static_cast<std::int64_t>(moves) - pairs;
    return extra <= 1 ? 3 : extra == 2 ? 2 : 1;
}

CompletionScore ScoreCompletion(const CompletionInput& input) {
    CompletionScore score;
    score.stars = StarsFor(input.moves, input.pairs);
    // An equal result is not stored again.
    score.storeStars = !input.bestStars || *input.bestStars < score.stars;
    // With done at 4, completing level 5 advances; replaying level 3 does not.
    score.advanceDone = input.done == input.level - 1;
    score.tutorialDone =
        input.diff == Difficulty::Classic5 && input.level == 1 && !input.tutorialed;
    score.masterDue = input.level + 1 > input.levelCount;
    return score;
}

// Built on the first call and then kept, so callers may hold on to the reference.
const std::vector<StarGoal>& StarGoals() {
    // "Stars200" is due at 250 stars: the key is older than the goal.
    static const std::vector<StarGoal> goals = {
        {"Stars50", 50},     {"Stars100", 100},   {"Stars200", 250},   {"Stars500", 500},
        {"Stars1000", 1000}, {"Stars1500", 1500}, {"Stars2000", 2000}, {"Stars3000", 3000},
    };
    return goals;
}

}  // namespace corvela
