#include <gtest/gtest.h>

#include "PlayTestSupport.h"
#include "play/SavedGameFormat.h"

namespace corvela::testing {
namespace {

using Stroke = std::vector<Point>;

// What the player does: a stroke released as usual, or one cut by the game going to the
// background (a call, the home key) before the finger is lifted.
struct Gesture {
    Stroke cells;
    bool cut = false;
};

Gesture Cut(Stroke cells) {
    return {std::move(cells), true};
}

struct CutCase {
    const char* name;
    const char* level;
    Difficulty diff;
    std::vector<Gesture> gestures;
    const char* paths;  // what Paths holds afterwards, as a saved game writes it
    std::int32_t moves;
};

void PrintTo(const CutCase& c, std::ostream* out) {
    *out << c.name;
}

class CutTouch : public PlayScreenTest, public ::testing::WithParamInterface<CutCase> {
  protected:
    void Play(const Gesture& gesture) {
        if (!gesture.cut) {
            Drag(gesture.cells);
            return;
        }
        Press(gesture.cells.front());
        for (std::size_t i = 1; i < gesture.cells.size(); ++i) {
            MoveTo(gesture.cells[i]);
        }
        backend.Engine().SetInBackground(true);
        backend.Engine().SetInBackground(false);
        backend.Frame();
    }

    // Every occupied cell lies on a recorded path, and every endpoint counts exactly the
    // recorded paths that end on it.
    void ExpectFieldMatchesPaths() {
        for (std::int32_t r = 0; r < Game::FieldSize; ++r) {
            for (std::int32_t c = 0; c < Game::FieldSize; ++c) {
                const Point p{r, c};
                const Cell& cell = At(r, c);
                bool onPath = false;
                std::int32_t ending = 0;
                for (const auto& path : Game::Paths) {
                    const auto& mids = path->midPoints;
                    onPath = onPath || path->startPoint == p ||
                             std::find(mids.begin(), mids.end(), p) != mids.end();
                    ending += !mids.empty() && mids.back() == p ? 1 : 0;
                }
                EXPECT_EQ(cell.Used, onPath) << "cell " << p.ToString();
                if (cell.IsEnd) {
                    EXPECT_EQ(cell.InputRlyUsed, ending) << "endpoint " << p.ToString();
                }
            }
        }
    }
};

TEST_P(CutTouch, ACutStrokeEndsAsAReleaseAndLeavesNothingBehind) {
    const CutCase& c = GetParam();
    OpenFile(c.level, c.diff);
    for (const Gesture& gesture : c.gestures) {
        Play(gesture);
        EXPECT_TRUE(Game::CooUsed.empty());
        EXPECT_TRUE(Game::LettersUsed.empty());
        EXPECT_FALSE(Game::cPath);
        EXPECT_FALSE(Cell::CorrectStart);
    }
    EXPECT_EQ(PathsText(Game::Paths), c.paths);
    EXPECT_EQ(Game::MoveCount, c.moves);
    ExpectFieldMatchesPaths();
}

const Difficulty kClassic = Difficulty::Classic5;
const Difficulty kGreedy = Difficulty::Greedy5;

INSTANTIATE_TEST_SUITE_P(
    Background, CutTouch,
    ::testing::Values(
        // The cut press would otherwise stay at the front of the next stroke and make a
        // correct path one cell too long.
        CutCase{"TheNextCorrectPathIsRecorded",
                "classic",
                kClassic,
                {Cut({{0, 0}}), {{{4, 4}, {3, 4}}}},
                "2,2,4-4,3-4",
                1},
        // With the cut cells still counted, the 4 would be finished on its neighbouring
        // endpoint and the cut cells would stay occupied by no path.
        CutCase{"NoShortPathAndNoOrphanCells",
                "classic",
                kClassic,
                {Cut({{0, 0}, {0, 1}}), {{{1, 0}, {1, 1}}}},
                "",
                0},
        // The endpoint would be entered too early, thrown away with the attempt and its
        // count taken below zero.
        CutCase{"AGreedyEndpointKeepsItsCount",
                "greedy-three",
                kGreedy,
                {Cut({{2, 0}, {2, 1}}), {{{3, 2}, {2, 2}}}},
                "2,3,3-2,2-2",
                1},
        // Tapping a cell left occupied by nothing, then an empty cell, once crashed.
        CutCase{"ATapAfterTwoCutStrokes",
                "classic",
                kClassic,
                {Cut({{0, 0}, {0, 1}}),
                 {{{1, 0}, {1, 1}}},
                 Cut({{4, 4}, {4, 3}}),
                 {{{0, 1}}},
                 {{{2, 2}}}},
                "",
                0},
        // The release rule holds for a cut stroke too: a finished path is kept.
        CutCase{"AFinishedStrokeIsKept",
                "classic",
                kClassic,
                {Cut({{0, 0}, {0, 1}, {0, 2}})},
                "3,2,0-0,0-1,0-2",
                1}),
    [](const ::testing::TestParamInfo<CutCase>& param) { return std::string(param.param.name); });

TEST_F(PlayScreenTest, ACutStrokeGivesItsNumberTheIdleLookAgain) {
    OpenFile("classic", Difficulty::Classic5);
    Press({0, 0});
    MoveTo({0, 1});
    backend.Engine().SetInBackground(true);
    backend.Engine().SetInBackground(false);
    backend.Frame();
    EXPECT_EQ(At(0, 0).circle->SpriteName(), "dot");
    EXPECT_EQ(At(0, 0).circle->GetColor(), PathColor(0));
    EXPECT_FALSE(At(0, 1).Pressed);
    EXPECT_FALSE(Shown(At(0, 0).right)) << "the trail's link is gone";
}

// However the drawing state came apart, a release with cells but no path being drawn clears
// the cells and dereferences nothing.
TEST_F(PlayScreenTest, AReleaseWithoutAPathBeingDrawnClearsTheTrail) {
    OpenFile("classic", Difficulty::Classic5);
    Press({0, 0});
    MoveTo({0, 1});
    Game::cPath.reset();
    Release();
    backend.Frame();
    EXPECT_TRUE(Game::CooUsed.empty());
    EXPECT_TRUE(Game::LettersUsed.empty());
    EXPECT_TRUE(Game::Paths.empty());
    EXPECT_FALSE(At(0, 1).Pressed);
    EXPECT_FALSE(Shown(At(0, 0).right));
}

}  // namespace
}  // namespace corvela::testing
