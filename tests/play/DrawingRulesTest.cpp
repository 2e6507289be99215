/*
 * Replays finger drags on the play screen and checks which of them are kept as paths. A table
 * pairs a level and its drags with the text of Game::Paths and the move count expected afterwards,
 * and one parameterised test runs the rows. The plain tests cover what the table cannot show: the
 * trail while the finger is still down, the labels, sprites and sounds, and the stored save. They
 * read static state of Game and the cells of the open level, so OpenFile has to come before the
 * first press.
 */
#include <gtest/gtest.h>

#include "PlayTestSupport.h"
#include "play/SavedGameFormat.h"

namespace corvela::testing {
namespace {

using Stroke = std::vector<Point>;

// One row of the table. A drag lists the cells the finger crosses, refused ones and steps back
// included, so it can be longer than the path it leaves behind.
struct DrawingCase {
    const char* name;
    const char* level;
    Difficulty diff;
    std::vector<Stroke> drags;  // each pressed on its first cell and released on its last
    // An entry begins with the start's number, which equals the count of cells listed after the
    // second figure: 3,2,0-0,0-1,0-2 has three cells, each written row before column. Several
    // paths stand in drawing order with a newline between them, and an empty text means that no
    // path was kept.
    const char* paths;          // what Paths holds afterwards, as a saved game writes it
    // Counts kept paths, not drags: the row whose second drag meets a full endpoint expects 1.
    std::int32_t moves;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of DrawingCase. Without it a failure would print the raw bytes of the row.
void PrintTo(const DrawingCase& c, std::ostream* out) {
    *out << c.name;
}

class DrawingRules : public PlayScreenTest, public ::testing::WithParamInterface<DrawingCase> {};

// The drags of a row run one after another on the same open level, so a later drag meets the paths
// that earlier ones left. The checks come after the last release.
TEST_P(DrawingRules, RecordsOnlyPathsThatKeepTheRules) {
    const DrawingCase& c = GetParam();
    OpenFile(c.level, c.diff);
    for (const Stroke& stroke : c.drags) {
        Drag(stroke);
    }
    EXPECT_EQ(PathsText(Game::Paths), c.paths);
    EXPECT_EQ(Game::MoveCount, c.moves);
    // Kept or thrown away, a finished drag must leave no half-drawn path behind, or the next press
    // would start from stale cells. That is why these three checks hold for each row, whatever
    // paths it expects.
    EXPECT_TRUE(Game::CooUsed.empty());
    EXPECT_TRUE(Game::LettersUsed.empty());
    EXPECT_FALSE(Game::cPath);
}

const Difficulty kClassic = Difficulty::Classic5;
const Difficulty kBridges = Difficulty::Bridges5;
const Difficulty kGreedy = Difficulty::Greedy5;

// Rows about a refusal leave one rule to blame. The drag 1-0, 2-0, 3-0, 3-1 has the four cells the
// 4 asks for and fails only because 3-1 is no endpoint. The 3 drawn to the full endpoint at 1-1
// also has its right length. The two crossing drags run once under Bridges5 and once under Greedy5
// on the same level, so the difficulty alone decides whether the second one counts.
INSTANTIATE_TEST_SUITE_P(
    Touch, DrawingRules,
    ::testing::Values(
        DrawingCase{"PressAndReleaseANumber", "classic", kClassic, {{{0, 0}}}, "", 0},
        DrawingCase{"ThreeCellsToTheEndpoint",
                    "classic",
                    kClassic,
                    {{{0, 0}, {0, 1}, {0, 2}}},
                    "3,2,0-0,0-1,0-2",
                    1},
        // The endpoint beside the 4 would be its second cell; the finger comes back and
        // goes round instead.
        DrawingCase{"EndpointOnlyAsTheLastCell",
                    "classic",
                    kClassic,
                    {{{1, 0}, {1, 1}, {1, 0}, {2, 0}, {2, 1}, {1, 1}}},
                    "4,2,1-0,2-0,2-1,1-1",
                    1},
        // The 2 is long enough after one cell: a third is refused, stepping back is not.
        DrawingCase{"FullLengthOnlyStepsBack",
                    "classic",
                    kClassic,
                    {{{4, 4}, {4, 3}, {3, 3}, {4, 3}, {4, 4}, {3, 4}}},
                    "2,2,4-4,3-4",
                    1},
        DrawingCase{"BackToTheStartAndOnAgain",
                    "classic",
                    kClassic,
                    {{{0, 0}, {0, 1}, {0, 0}, {0, 1}, {0, 2}}},
                    "3,2,0-0,0-1,0-2",
                    1},
        DrawingCase{"RightLengthEndingOnAnEmptyCellIsThrownAway",
                    "classic",
                    kClassic,
                    {{{1, 0}, {2, 0}, {3, 0}, {3, 1}}},
                    "",
                    0},
        DrawingCase{"ReleasedShortIsThrownAway", "classic", kClassic, {{{0, 0}, {0, 1}}}, "", 0},
        DrawingCase{"AFullEndpointTakesNoSecondPath",
                    "classic",
                    kClassic,
                    {{{1, 0}, {2, 0}, {2, 1}, {1, 1}}, {{0, 0}, {0, 1}, {1, 1}}},
                    "4,2,1-0,2-0,2-1,1-1",
                    1},
        DrawingCase{
            "NoStartNumberInsideAPath", "classic", kClassic, {{{0, 0}, {1, 0}, {2, 0}}}, "", 0},
        // Entered from the left, the bridge lets the path go on to the right only.
        DrawingCase{"StraightOverABridge",
                    "bridge-across",
                    kBridges,
                    {{{2, 0}, {2, 1}, {2, 2}, {1, 2}, {2, 2}, {3, 2}, {2, 2}, {2, 3}, {2, 4}}},
                    "5,2,2-0,2-1,2-2,2-3,2-4",
                    1},
        // Turning down on the bridge would reach the lower endpoint in five cells.
        DrawingCase{"NoTurnOnABridge",
                    "bridge-across",
                    kBridges,
                    {{{2, 0}, {2, 1}, {2, 2}, {3, 2}, {4, 2}}},
                    "",
                    0},
        DrawingCase{
            "TwoPathsCrossABridge",
            "bridge-across",
            kBridges,
            {{{2, 0}, {2, 1}, {2, 2}, {2, 3}, {2, 4}}, {{0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}}},
            "5,2,2-0,2-1,2-2,2-3,2-4\n5,2,0-2,1-2,2-2,3-2,4-2",
            2},
        DrawingCase{
            "GreedyBridgesTakeOnePath",
            "bridge-across",
            kGreedy,
            {{{2, 0}, {2, 1}, {2, 2}, {2, 3}, {2, 4}}, {{0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}}},
            "5,2,2-0,2-1,2-2,2-3,2-4",
            1},
        DrawingCase{"AGreedyEndpointTakesItsNumber",
                    "greedy-three",
                    kGreedy,
                    {{{2, 0}, {2, 1}, {2, 2}},
                     {{0, 1}, {0, 2}, {1, 2}, {2, 2}},
                     {{0, 4}, {1, 4}, {2, 4}, {2, 3}, {2, 2}},
                     {{3, 2}, {2, 2}}},
                    "3,3,2-0,2-1,2-2\n4,3,0-1,0-2,1-2,2-2\n5,3,0-4,1-4,2-4,2-3,2-2",
                    3}),
    [](const ::testing::TestParamInfo<DrawingCase>& param) {
        // The returned text becomes part of the test's name, so each row needs a unique one made
        // of letters and digits, without spaces.
        return std::string(param.param.name);
    });

// Presses and moves step by step instead of using Drag, because the trail has to be read before
// the release clears it.
TEST_F(PlayScreenTest, TheTrailFollowsTheFingerCellByCell) {
    OpenFile("classic", Difficulty::Classic5);
    Press({0, 0});
    EXPECT_EQ(At(0, 0).circle->SpriteName(), "dot_white");
    // PathColor is asked for the number at the start, here 3; the idle colour is the one for 0.
    EXPECT_EQ(At(0, 0).circle->GetColor(), PathColor(3));
    MoveTo({0, 1});
    MoveTo({0, 2});
    // A cell is noted as its row and column digits run together, so (0, 1) becomes "01".
    // LettersUsed runs in step with it and holds the text for each cell, with "0" for the empty
    // one in the middle.
    EXPECT_EQ(Game::CooUsed, (std::vector<std::string>{"00", "01", "02"}));
    EXPECT_EQ(Game::LettersUsed, (std::vector<std::string>{"3", "0", "2"}));
    EXPECT_TRUE(At(0, 2).Pressed);
    Release();
    EXPECT_EQ(Screen().moveCountLabel->Text(), "1");
    // One path is drawn, and the level has three starts: the 3, the 4 and the 2.
    EXPECT_EQ(Screen().pathCountLabel->Text(), "1/3");
    for (const Point p : {Point(0, 0), Point(0, 1), Point(0, 2)}) {
        EXPECT_TRUE(At(p.X, p.Y).Used) << p.ToString();
    }
    EXPECT_EQ(At(0, 2).InputUsed, 1);
    EXPECT_EQ(At(0, 2).InputRlyUsed, 1);
}

// The press alone already changes the sprite, so the release has to put both sprite and colour
// back although no path was begun.
TEST_F(PlayScreenTest, APressAloneLeavesTheNumberIdle) {
    OpenFile("classic", Difficulty::Classic5);
    Press({0, 0});
    EXPECT_EQ(At(0, 0).circle->SpriteName(), "dot_white");
    Release();
    EXPECT_EQ(At(0, 0).circle->SpriteName(), "dot");
    EXPECT_EQ(At(0, 0).circle->GetColor(), PathColor(0));
    EXPECT_TRUE(Game::Paths.empty());
}

// Uses the same drag as the table's row for a right length on an empty cell, but looks at the
// board and the save instead of Game::Paths.
TEST_F(PlayScreenTest, AThrownAttemptLeavesNoTrace) {
    OpenFile("classic", Difficulty::Classic5);
    Drag({{1, 0}, {2, 0}, {3, 0}, {3, 1}});
    for (const Point p : {Point(1, 0), Point(2, 0), Point(3, 0), Point(3, 1)}) {
        const Cell& cell = At(p.X, p.Y);
        EXPECT_FALSE(cell.Used) << p.ToString();
        EXPECT_FALSE(cell.Pressed) << p.ToString();
        // The drag goes down twice and then right, so a leftover piece of trail would show in one
        // of these two.
        EXPECT_FALSE(Shown(cell.down)) << p.ToString();
        EXPECT_FALSE(Shown(cell.right)) << p.ToString();
    }
    EXPECT_EQ(At(1, 0).circle->SpriteName(), "dot");
    EXPECT_EQ(At(1, 0).circle->GetColor(), PathColor(0));
    // Only kept paths reach the save; a refused attempt must not even create the key.
    EXPECT_FALSE(prefs.HasKey("Classic5Save"));
}

// Taps the start, the middle and the endpoint in turn, since each of them must remove the whole
// path and not just its own cell.
TEST_F(PlayScreenTest, ATapOnAnyCellOfAPathRemovesIt) {
    for (const Point tapped : {Point(0, 0), Point(0, 1), Point(0, 2)}) {
        // The pass before ends with the second path stored under this key, so it is deleted to let
        // each pass begin without a save.
        prefs.DeleteKey("Classic5Save");
        OpenFile("classic", Difficulty::Classic5);
        Drag({{0, 0}, {0, 1}, {0, 2}});
        Drag({{4, 4}, {3, 4}});
        // The second path is there to show that the tap removes one path and leaves its neighbour
        // alone.
        ASSERT_EQ(Game::Paths.size(), 2u);
        Tap(tapped);
        EXPECT_EQ(PathsText(Game::Paths), "2,2,4-4,3-4") << tapped.ToString();
        EXPECT_EQ(Screen().pathCountLabel->Text(), "1/3");
        // The removal is written to the save at once, with no further move needed.
        EXPECT_EQ(prefs.GetString("Classic5Save"), "2,2,4-4,3-4");
        EXPECT_EQ(PlayedClips().back(), "sounds/removePath");
        EXPECT_FALSE(At(0, 1).Used);
        EXPECT_FALSE(Shown(At(0, 0).right));
        EXPECT_EQ(At(0, 2).circle->SpriteName(), "dot");
        EXPECT_EQ(At(0, 2).InputRlyUsed, 0);
        // The two drags made two moves, and the tap neither adds one nor takes one back.
        EXPECT_EQ(Game::MoveCount, 2) << "removing a path is no move";
    }
}

// Looks only at the latest clip, so each check has to follow directly on the step that should have
// made the sound.
TEST_F(PlayScreenTest, PathsSoundAsTheyStartAndEnd) {
    OpenFile("classic", Difficulty::Classic5);
    Press({0, 0});
    EXPECT_EQ(PlayedClips().back(), "sounds/startPath");
    MoveTo({0, 1});
    MoveTo({0, 2});
    Release();
    EXPECT_EQ(PlayedClips().back(), "sounds/endPath");
}

}  // namespace
}  // namespace corvela::testing
