#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/Board.h"
#include "model/Difficulty.h"
#include "model/Point.h"
#include "model/Solution.h"

namespace corvela {

// The rules of the play screen as pure functions: each looks at the board and the trail and
// says what to do; the screen does it and draws the result.

// A press or release on a cell.
enum class PressVerdict {
    Ignore,
    RemovePaths,  // the cell holds paths: they go
    StartStroke,  // a start number: a stroke begins
    EndStroke,    // the stroke ends: see JudgeRelease
};
// `press` is false for the release, which comes to the cell that was pressed. `locked` while a
// hint is drawn. A complete level takes no touches: its completion panel is up.
PressVerdict JudgePress(const Board& board, const Trail& trail, const Point& cell, bool press,
                        bool locked);

enum class ReleaseVerdict {
    Nothing,   // nothing was being drawn
    Finish,    // the trail is a path: the number's length, ending on an endpoint
    ThrowAway  // anything else
};
// `releasedValue` is the Value of the cell the release came to (the number's cell).
ReleaseVerdict JudgeRelease(const Trail& trail, std::int32_t releasedValue);

// The finger moved onto a cell.
enum class DragVerdict {
    Ignore,
    Extend,   // the cell joins the trail
    StepBack  // the finger came back to the cell before the last: the last leaves the trail
};
DragVerdict JudgeDragOver(const Board& board, const Trail& trail, const Point& cell, bool locked);

// The checks of a drag, each by name.
// An endpoint that already has all the paths it takes.
bool IsFullEndpoint(const Board& board, const Point& cell);
// A cell a path holds: a Greedy endpoint takes several paths; elsewhere a bridge takes a second
// path across.
bool IsOccupied(const Board& board, const Point& cell);
// After a bridge the trail goes straight on, or back to the cell before it.
bool KeepsStraightOverBridge(const Board& board, const Trail& trail, const Point& cell);
// Beside the trail's last cell, in its row or column.
bool IsNextToTrail(const Trail& trail, const Point& cell);
// An endpoint only as the path's last cell.
bool EndpointTooEarly(const Board& board, const Trail& trail, const Point& cell);

// What a hint does: remove these paths (by their start cells, in this order), then draw `hint`
// (none: nothing is drawn).
struct HintPlan {
    std::vector<Point> removals;
    std::shared_ptr<const Path> hint;
};
// `best` is the solution that fits the board's paths best (RankByFit), its FitPaths set; on an
// empty board it is the first solution.
HintPlan PlanHint(const Board& board, const Solution& best);

// What a completed level earns and changes.
struct CompletionInput {
    Difficulty diff = Difficulty::Classic5;
    std::int32_t level = 1;
    std::int32_t levelCount = 1;  // levels of the difficulty
    std::int32_t moves = 0;
    std::int32_t pairs = 0;
    std::optional<std::int32_t> bestStars;  // stored for the level, if any
    std::int32_t done = 0;                  // levels of the difficulty completed in order
    bool tutorialed = false;
};
struct CompletionScore {
    std::int32_t stars = 1;
    bool storeStars = false;    // better than the stored best
    bool advanceDone = false;   // the level was the next in order
    bool tutorialDone = false;  // the first level of the game, the first time
    bool masterDue = false;     // the last level of the difficulty
};
// Three stars with at most one move more than the numbers, two with two more, else one.
std::int32_t StarsFor(std::int32_t moves, std::int32_t pairs);
CompletionScore ScoreCompletion(const CompletionInput& input);

// The star-total achievements: key and the total that makes it due.
struct StarGoal {
    const char* key;
    std::int32_t total;
};
const std::vector<StarGoal>& StarGoals();

}  // namespace corvela
