/*
 * Checks that a partly played level is saved as it is drawn and comes back when the level is
 * loaded again. A finished drag changes Game::Paths, the game writes them under keys that start
 * with the difficulty's name, and Load builds the scene anew and reads those keys. Tests either
 * draw and reload, or write the keys themselves, which has to happen before the level is opened.
 * Only the level after the last finished one uses the saved game, so tests set the "Done" key to
 * one less than the level they open. A save that does not fit the level is dropped whole, and
 * progress stays.
 */
#include <gtest/gtest.h>

#include <optional>

#include "PlayTestSupport.h"
#include "platform/ui/AlphaTween.h"
#include "platform/ui/Panel.h"
#include "platform/ui/PositionTween.h"
#include "play/SavedGameFormat.h"

namespace corvela::testing {
namespace {

// A level, the strokes drawn on it and the texts they must leave in the store. In the save each
// line is one path: its number comes first and its cells, as row-column, come last in the order
// drawn. The number equals the count of cells, both ends included, so "3,2,0-0,0-1,0-2" is a 3
// covering three cells.
struct PackSave {
    const char* name;
    const char* level;
    Difficulty diff;
    // Each stroke completes one path and counts as one move.
    std::vector<std::vector<Point>> drags;
    const char* save;                      // the exact text stored under D + "Save"
    std::optional<std::string> inputUsed;  // D + "InputUsed", Greedy only
};

// Names the case in failure messages in place of the raw struct.
void PrintTo(const PackSave& c, std::ostream* out) {
    *out << c.name;
}

// Builds the stored text of endpoint counts with a single cell set and the others 0. Cells are
// numbered row by row, so on a field of 5 the cell at row 2, column 2 is 2 * 5 + 2 = 12. The
// position must be below the number of cells, as the index is not checked.
std::string Counts(std::size_t cells, std::size_t at, int value) {
    std::vector<std::int32_t> counts(cells, 0);
    counts[at] = value;
    return CountsText(counts);
}

// PlayScreenTest already derives from ::testing::Test, so the parameter comes from
// WithParamInterface; TestWithParam would bring in a second Test base.
class SavingEachPack : public PlayScreenTest, public ::testing::WithParamInterface<PackSave> {};

// Draws the strokes, compares the stored keys exactly, then loads the same level and compares the
// field with what was seen before. The level is 1 and nothing is finished yet, so it is the one
// that owns the saved game.
TEST_P(SavingEachPack, WritesTheKeysAndRestoresThePaths) {
    const PackSave& c = GetParam();
    const std::string d(DifficultyName(c.diff));
    OpenFile(c.level, c.diff);
    for (const auto& drag : c.drags) {
        Drag(drag);
    }
    EXPECT_EQ(prefs.GetString(d + "Save"), c.save);
    // The key must exist even with no opened cell; comparing the text with "" alone would not show
    // that it was written.
    EXPECT_TRUE(prefs.HasKey(d + "OpenedCells"));
    EXPECT_EQ(prefs.GetString(d + "OpenedCells"), "");
    EXPECT_EQ(prefs.GetInt(d + "MoveCount"), static_cast<int>(c.drags.size()));
    // Only Greedy levels write endpoint counts, so for the other packs the key must be absent.
    EXPECT_EQ(prefs.HasKey(d + "InputUsed"), c.inputUsed.has_value());
    if (c.inputUsed) {
        EXPECT_EQ(prefs.GetString(d + "InputUsed"), *c.inputUsed);
    }
    // Copying the shared pointers keeps the drawn paths alive after Load has replaced Game::Paths.
    const std::vector<std::shared_ptr<const Path>> drawn = Game::Paths;
    // One flag for each cell, in field order, taken before the reload; the loop after it walks the
    // same order with index.
    std::vector<bool> drawnLinks;
    for (const auto& row : Game::GameFieldCells) {
        for (const Cell* cell : row) {
            drawnLinks.push_back(Shown(cell->right) || Shown(cell->down));
        }
    }

    // Game's static difficulty, level and file still hold what OpenFile set, so Load alone reopens
    // this level.
    Load();  // the same level again
    // Equal text means that the order of the paths and the direction of each survived as well.
    EXPECT_EQ(PathsText(Game::Paths), c.save);
    EXPECT_EQ(Game::MoveCount, static_cast<std::int32_t>(c.drags.size()));
    EXPECT_EQ(Screen().moveCountLabel->Text(), std::to_string(c.drags.size()));
    EXPECT_EQ(Screen().pathCountLabel->Text(),
              std::to_string(drawn.size()) + "/" + std::to_string(Game::PairCount));
    std::size_t index = 0;
    for (const auto& row : Game::GameFieldCells) {
        for (const Cell* cell : row) {
            EXPECT_EQ(Shown(cell->right) || Shown(cell->down), drawnLinks[index++])
                << cell->Object().Name();
        }
    }
    for (const auto& path : drawn) {
        EXPECT_TRUE(Game::CellAt(path->startPoint).Used);
        EXPECT_TRUE(Game::CellAt(path->midPoints.back()).Used);
    }
    // A restored level shows its cells at once.
    const engine::GameObject& corner = *Game::GameField[0][0];
    // Full alpha and no tween mean that the cells did not fade in, as they do on a level without a
    // saved game.
    EXPECT_EQ(corner.GetComponent<ui::Panel>()->Alpha(), 1);
    EXPECT_EQ(corner.GetComponent<ui::AlphaTween>(), nullptr);
}

// In the Bridges case both paths cross at 2-2, so that cell stands in both lines. In the Greedy
// case the 3 and the 4 end on the same cell, 2-2, which is why index 12 of the counts holds 2.
INSTANTIATE_TEST_SUITE_P(
    Packs, SavingEachPack,
    ::testing::Values(PackSave{"Classic",
                               "classic",
                               Difficulty::Classic5,
                               {{{0, 0}, {0, 1}, {0, 2}}, {{4, 4}, {3, 4}}},
                               "3,2,0-0,0-1,0-2\n2,2,4-4,3-4",
                               std::nullopt},
                      PackSave{"Bridges",
                               "bridge-colours",
                               Difficulty::Bridges5,
                               {{{2, 0}, {2, 1}, {2, 2}, {2, 3}},
                                {{0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}}},
                               "4,2,2-0,2-1,2-2,2-3\n5,2,0-2,1-2,2-2,3-2,4-2",
                               std::nullopt},
                      PackSave{"Greedy",
                               "greedy-four",
                               Difficulty::Greedy5,
                               {{{2, 0}, {2, 1}, {2, 2}}, {{0, 1}, {0, 2}, {1, 2}, {2, 2}}},
                               "3,4,2-0,2-1,2-2\n4,4,0-1,0-2,1-2,2-2",
                               Counts(25, 12, 2)}),
    [](const ::testing::TestParamInfo<PackSave>& param) { return std::string(param.param.name); });

// A 3 and a 5 end at 2-2. After the reload the endpoint must count both and show their colours in
// its two halves in the order they were drawn, so the restore has to apply the paths in saved
// order.
TEST_F(PlayScreenTest, AGreedyEndpointComesBackWithItsPaths) {
    OpenFile("greedy-four", Difficulty::Greedy5);
    Drag({{2, 0}, {2, 1}, {2, 2}});
    Drag({{0, 4}, {1, 4}, {2, 4}, {2, 3}, {2, 2}});
    Load();
    const Cell& end = At(2, 2);
    EXPECT_EQ(end.InputRlyUsed, 2);
    EXPECT_EQ(end.InputUsed, 2) << "the crossing rule's count comes from the paths too";
    EXPECT_TRUE(Shown(end.half1));
    EXPECT_EQ(end.half1->p1->GetColor(), PathColor(3));
    EXPECT_EQ(end.half1->p2->GetColor(), PathColor(5));
}

// A save whose endpoint counts disagree with its paths: the endpoint at row 2, column 2
// (it takes 4 paths) holds the 3's path; the stored count says full, more than full, or none.
TEST_F(PlayScreenTest, GreedyEndpointCountsComeFromTheSavedPathsNotFromTheSave) {
    for (const int stored : {4, 9, 0}) {
        SCOPED_TRACE(stored);
        // The keys are written anew on each pass, because the drag at the end of the previous pass
        // saved a game with two paths.
        prefs.SetString("Greedy5Save", "3,4,2-0,2-1,2-2");
        prefs.SetString("Greedy5OpenedCells", "");
        prefs.SetInt("Greedy5MoveCount", 1);
        prefs.SetString("Greedy5InputUsed", Counts(25, 12, stored));
        OpenFile("greedy-four", Difficulty::Greedy5);
        ASSERT_EQ(Game::Paths.size(), 1u);
        // One saved path ends here, so the count is 1 whatever the store says. Taking over 4 or 9
        // would shut the endpoint to further paths, and taking over 0 would let it accept one too
        // many.
        EXPECT_EQ(At(2, 2).InputRlyUsed, 1);
        EXPECT_TRUE(backend.Log().Contains("stored endpoint counts differ from the saved paths"));
        // The endpoint still takes the 5's path.
        Drag({{0, 4}, {1, 4}, {2, 4}, {2, 3}, {2, 2}});
        EXPECT_EQ(Game::Paths.size(), 2u);
        EXPECT_EQ(At(2, 2).InputRlyUsed, 2);
        // The next save writes the count taken from the paths, which replaces the wrong one in the
        // store.
        EXPECT_EQ(prefs.GetString("Greedy5InputUsed"), Counts(25, 12, 2));
    }
}

// A move count that makes no sense does not cost the player the saved paths: the path is restored
// and the count is brought into 0 to 1,000,000.
TEST_F(PlayScreenTest, AStoredMoveCountOutOfRangeReadsWithinIt) {
    const std::pair<int, int> cases[] = {{-5, 0}, {2147483647, 1'000'000}};
    for (const auto& [stored, read] : cases) {
        SCOPED_TRACE(stored);
        prefs.SetString("Classic5Save", "3,2,0-0,0-1,0-2");
        prefs.SetString("Classic5OpenedCells", "");
        prefs.SetInt("Classic5MoveCount", stored);
        OpenFile("classic", Difficulty::Classic5);
        ASSERT_EQ(Game::Paths.size(), 1u);
        EXPECT_EQ(Game::MoveCount, read);
    }
}

// The stroke comes from a solution, since the test does not know the shipped layout; the search
// has to finish first or there may be none. An 8 by 8 field needs 64 counts, and the row is
// multiplied by 8: an end at row 2, column 3 would be number 19.
TEST_F(PlayScreenTest, AnEightByEightGreedyLevelSavesACountForEachCell) {
    Open(Difficulty::Greedy8, 1);
    FinishSearch();
    const auto solutions = Game::Solutions->Snapshot();
    ASSERT_FALSE(solutions.empty());
    const Path& first = *solutions.front()->Paths.front();
    std::vector<Point> stroke{first.startPoint};
    stroke.insert(stroke.end(), first.midPoints.begin(), first.midPoints.end());
    Drag(stroke);
    const Point end = first.midPoints.back();
    EXPECT_EQ(prefs.GetString("Greedy8InputUsed"),
              Counts(64, static_cast<std::size_t>(end.X * 8 + end.Y), 1));
}

// The tap takes the only path away. The key then holds an empty text instead of being deleted, and
// that still counts as a saved game: the reload finds no path but restores the one move.
TEST_F(PlayScreenTest, RemovingTheLastPathSavesNoPathButKeepsTheMoves) {
    OpenFile("classic", Difficulty::Classic5);
    Drag({{0, 0}, {0, 1}, {0, 2}});
    Tap({0, 1});
    EXPECT_TRUE(prefs.HasKey("Classic5Save"));
    EXPECT_EQ(prefs.GetString("Classic5Save"), "");
    Load();
    EXPECT_TRUE(Game::Paths.empty());
    EXPECT_EQ(Game::MoveCount, 1);
    EXPECT_EQ(Screen().moveCountLabel->Text(), "1");
}

// A save without its move count is accepted and starts from 0. Level 1 is marked as done so that
// level 2 owns the saved game.
TEST_F(PlayScreenTest, AMissingMoveCountReadsAsNoMoves) {
    prefs.SetInt("Classic5Done", 1);
    prefs.SetString("Classic5Save", "2,2,4-4,3-4");
    OpenFile("classic", Difficulty::Classic5, 2);
    ASSERT_EQ(Game::Paths.size(), 1u);
    EXPECT_EQ(Game::MoveCount, 0);
    EXPECT_EQ(Screen().moveCountLabel->Text(), "0");
}

// The saved game belongs to the next level in order: no other level restores, writes or
// deletes it, whether the player restarts that other level or completes it.
TEST_F(PlayScreenTest, OtherLevelsLeaveTheSavedGameAlone) {
    // With one level finished, level 2 owns the saved game; level 1 is then a replay and level 4
    // lies further ahead.
    struct Case {
        const char* name;
        std::int32_t level;
        bool complete;
    };
    for (const Case& c :
         {Case{"a replay restarted", 1, false}, Case{"a replay completed", 1, true},
          Case{"a later level restarted", 4, false}, Case{"a later level completed", 4, true}}) {
        SCOPED_TRACE(c.name);
        // Written again for each pass, so that what one pass completes cannot alter the start of
        // the next.
        prefs.SetInt("Classic5Done", 1);
        prefs.SetString("Classic5Save", "2,2,4-4,3-4");
        prefs.SetInt("Classic5MoveCount", 1);
        OpenFile("classic", Difficulty::Classic5, c.level);
        EXPECT_TRUE(Game::Paths.empty()) << "restored by another level";
        Drag({{0, 0}, {0, 1}, {0, 2}});
        EXPECT_EQ(prefs.GetString("Classic5Save"), "2,2,4-4,3-4");
        if (c.complete) {
            // With the 3 already drawn, the 4 and the 2 complete the level.
            Drag({{1, 0}, {2, 0}, {2, 1}, {1, 1}});
            Drag({{4, 4}, {3, 4}});
            ASSERT_TRUE(Shown(Screen().CompletePanel));
        } else {
            ASSERT_TRUE(TapObject("Restart"));
            backend.Advance(0.1);
        }
        EXPECT_EQ(prefs.GetString("Classic5Save"), "2,2,4-4,3-4");
        EXPECT_EQ(prefs.GetInt("Classic5MoveCount"), 1);
        // This flag is static and would carry over into the level the next pass opens.
        Game::uiLocked = false;
    }
}

// Level 3 lies before the next level, which is 6. The saved game would fit this layout, so it is
// the level number alone that keeps it from being restored, and the drag must not overwrite it.
TEST_F(PlayScreenTest, AReplayIsNeitherSavedNorRestored) {
    prefs.SetInt("Classic5Done", 5);
    prefs.SetString("Classic5Save", "2,2,4-4,3-4");
    prefs.SetInt("Classic5MoveCount", 1);
    OpenFile("classic", Difficulty::Classic5, 3);
    EXPECT_TRUE(Game::Paths.empty());
    EXPECT_NE(Game::GameField[0][0]->GetComponent<ui::AlphaTween>(), nullptr)
        << "a level without a saved game fades in";
    Drag({{0, 0}, {0, 1}, {0, 2}});
    EXPECT_EQ(prefs.GetString("Classic5Save"), "2,2,4-4,3-4");
    EXPECT_EQ(prefs.GetInt("Classic5MoveCount"), 1);
}

// Restart removes the key itself, unlike taking away the last path, which leaves it empty. With no
// saved game the level starts at 0 moves, even though the move count's key is still there.
TEST_F(PlayScreenTest, RestartDeletesTheSavedGame) {
    OpenFile("classic", Difficulty::Classic5);
    Drag({{0, 0}, {0, 1}, {0, 2}});
    ASSERT_TRUE(TapObject("Restart"));
    backend.Advance(0.1);
    EXPECT_FALSE(prefs.HasKey("Classic5Save"));
    EXPECT_TRUE(prefs.HasKey("Classic5MoveCount")) << "only the paths are deleted";
    EXPECT_TRUE(Game::Paths.empty());
    EXPECT_EQ(Game::MoveCount, 0);
}

// The save holds both paths of the level, so the level completes while it is being opened, without
// a drag. It has two numbers and 4 moves were stored, two more than needed, which gives 2 stars.
// Level 150 is the last of Classic5; Game::Level still moves on to 151.
TEST_F(PlayScreenTest, ARestoredGameThatCompletesTheLevelIsScoredWithItsMoves) {
    prefs.SetInt("Classic5Done", 149);
    prefs.SetString("Classic5Save", "2,2,1-1,1-2\n2,2,3-1,3-2");
    prefs.SetInt("Classic5MoveCount", 4);
    OpenFile("pair-5", Difficulty::Classic5, 150);
    EXPECT_EQ(prefs.GetInt("Classic5lvl150"), 2) << "two moves beyond one per number";
    EXPECT_EQ(prefs.GetInt("Classic5Done"), 150);
    EXPECT_EQ(Game::Level, 151);
    EXPECT_FALSE(prefs.HasKey("Classic5Save"));
    EXPECT_TRUE(Shown(Screen().Stars2));
    EXPECT_TRUE(Shown(Screen().FogPanel));
    EXPECT_TRUE(Screen().CompletePanel->GetComponent<ui::PositionTween>()->IsPlaying());
    EXPECT_FALSE(Screen().RatePanel->GetComponent<ui::PositionTween>()->IsPlaying())
        << "a restored game completes without the rating prompt";
    // Finishing the last level leaves this key behind.
    EXPECT_TRUE(prefs.HasKey("Classic5MasterAch"));
}

// A new version of the game may lay a level out anew. The game saved on the old layout is
// refused, and only it: the stars, the levels done and the hints stay as they were.
TEST_F(PlayScreenTest, AGameSavedOnALevelsOldLayoutIsRefusedAndProgressKept) {
    // Finished levels, stars and hints are set first so that the end of the test can show that
    // refusing the save left them alone.
    prefs.SetInt("Classic5Done", 1);
    prefs.SetInt("Classic5lvl1", 3);
    prefs.SetInt("Hints", 4);
    OpenFile("classic", Difficulty::Classic5, 2);
    Drag({{0, 0}, {0, 1}, {0, 2}});
    ASSERT_EQ(prefs.GetString("Classic5Save"), "3,2,0-0,0-1,0-2");

    // Difficulty and level number are the same as before and only the layout differs, so the save
    // must be checked against the field itself.
    OpenFile("classic-relaid", Difficulty::Classic5, 2);
    EXPECT_TRUE(Game::Paths.empty());
    EXPECT_EQ(Game::MoveCount, 0);
    for (const auto& row : Game::GameFieldCells) {
        for (const Cell* cell : row) {
            EXPECT_FALSE(cell->Used) << cell->Object().Name();
        }
    }
    EXPECT_TRUE(backend.Log().Contains("Saved game of Classic5 level 2 discarded"));
    EXPECT_FALSE(prefs.HasKey("Classic5Save"));
    EXPECT_EQ(prefs.GetInt("Classic5Done"), 1);
    EXPECT_EQ(prefs.GetInt("Classic5lvl1"), 3);
    EXPECT_EQ(prefs.GetInt("Hints"), 4);
    // The new layout is played and saved as usual.
    Drag({{0, 4}, {0, 3}, {0, 2}});
    // The 3 now runs from the right, and its cells are stored in the order they were drawn. A new
    // save under the same key shows that the refusal does not block later ones.
    EXPECT_EQ(prefs.GetString("Classic5Save"), "3,2,0-4,0-3,0-2");
}

// A saved game with a defect and the level it is read on. An empty optional means that its key is
// not written at all, which differs from an empty text.
struct BrokenSave {
    const char* name;
    Difficulty diff;
    const char* level;
    const char* save;
    std::optional<int> moveCount;
    const char* openedCells;
    std::optional<std::string> inputUsed;
};

void PrintTo(const BrokenSave& c, std::ostream* out) {
    *out << c.name;
}

class BrokenSavedGames : public PlayScreenTest, public ::testing::WithParamInterface<BrokenSave> {};

// Stores the damaged save for level 2, the level after the finished one, and opens that level. The
// whole save must be refused: no path is kept, only its "Save" key is deleted, and the level can
// be played at once.
TEST_P(BrokenSavedGames, AreDiscardedAndTheLevelStartsEmpty) {
    const BrokenSave& c = GetParam();
    const std::string d(DifficultyName(c.diff));
    prefs.SetString(d + "Save", c.save);
    if (c.moveCount) {
        prefs.SetInt(d + "MoveCount", *c.moveCount);
    }
    prefs.SetString(d + "OpenedCells", c.openedCells);
    if (c.inputUsed) {
        prefs.SetString(d + "InputUsed", *c.inputUsed);
    }
    // Makes level 2 the owner of the save and gives level 1 stars, which the refusal must not
    // touch.
    prefs.SetInt(d + "Done", 1);
    prefs.SetInt(d + "lvl1", 3);
    OpenFile(c.level, c.diff, 2);
    EXPECT_TRUE(Game::Paths.empty());
    EXPECT_EQ(Game::MoveCount, 0);
    EXPECT_EQ(Screen().pathCountLabel->Text(), "0/" + std::to_string(Game::PairCount));
    for (const auto& row : Game::GameFieldCells) {
        for (const Cell* cell : row) {
            // A path placed before the fault was noticed would leave a used cell or an endpoint
            // count behind, even with Game::Paths empty.
            EXPECT_FALSE(cell->Used) << cell->Object().Name();
            EXPECT_EQ(cell->InputRlyUsed, 0) << cell->Object().Name();
        }
    }
    EXPECT_TRUE(backend.Log().Contains("Saved game of " + d + " level 2 discarded"));
    EXPECT_FALSE(prefs.HasKey(d + "Save"));
    EXPECT_EQ(prefs.GetInt(d + "Done"), 1);
    EXPECT_EQ(prefs.GetInt(d + "lvl1"), 3);
    // The move count and the opened cells stay in the store as they were.
    EXPECT_EQ(prefs.HasKey(d + "MoveCount"), c.moveCount.has_value());
    EXPECT_EQ(prefs.GetString(d + "OpenedCells"), c.openedCells);
    // The level is played as usual afterwards.
    if (c.diff == Difficulty::Greedy5) {
        Drag({{2, 0}, {2, 1}, {2, 2}});
    } else {
        Drag({{0, 0}, {0, 1}, {0, 2}});
    }
    // Drawing a path from the refused save shows that its cells and endpoint are free.
    EXPECT_EQ(Game::Paths.size(), 1u);
}

const Difficulty kClassic = Difficulty::Classic5;

// Most classic cases spoil the valid "3,2,0-0,0-1,0-2" in one place: 9-2 lies outside the 5 by 5
// field, 0-0 to 1-1 is a diagonal step, and two cells are too few for a 3. Two paths ending on 1-1
// are refused because a Classic endpoint takes one. On Greedy the counts must be present, numeric
// and 25 in number; 24 are refused. Counts that are well formed but wrong do not belong here, as
// they are corrected from the paths.
INSTANTIATE_TEST_SUITE_P(
    Malformed, BrokenSavedGames,
    ::testing::Values(
        BrokenSave{"TooFewFields", kClassic, "classic", "3,2", 1, "", std::nullopt},
        BrokenSave{"NotANumber", kClassic, "classic", "x,2,0-0,0-1,0-2", 1, "", std::nullopt},
        BrokenSave{"PointOutsideTheField", kClassic, "classic", "3,2,0-0,0-1,9-2", 1, "",
                   std::nullopt},
        BrokenSave{"PointNotRowDashColumn", kClassic, "classic", "3,2,0-0,0-1,02", 1, "",
                   std::nullopt},
        BrokenSave{"NotAWalkOfNeighbours", kClassic, "classic", "3,2,0-0,1-1,0-2", 1, "",
                   std::nullopt},
        BrokenSave{"NoSuchNumberThere", kClassic, "classic", "4,2,0-0,0-1,0-2", 1, "",
                   std::nullopt},
        BrokenSave{"ShorterThanItsNumber", kClassic, "classic", "3,2,0-0,0-1", 1, "", std::nullopt},
        BrokenSave{"NotEndingOnAnEndpoint", kClassic, "classic", "4,2,1-0,2-0,3-0,3-1", 1, "",
                   std::nullopt},
        BrokenSave{"TwoPathsForOneNumber", kClassic, "classic", "3,2,0-0,0-1,0-2\n3,2,0-0,0-1,0-2",
                   2, "", std::nullopt},
        BrokenSave{"PathsSharingAnEndpoint", kClassic, "classic",
                   "3,2,0-0,0-1,1-1\n4,2,1-0,2-0,2-1,1-1", 2, "", std::nullopt},
        BrokenSave{"OpenedCellOutsideTheField", kClassic, "classic", "3,2,0-0,0-1,0-2", 1, "7-7",
                   std::nullopt},
        BrokenSave{"TooFewEndpointCounts", Difficulty::Greedy5, "greedy-four", "3,4,2-0,2-1,2-2", 1,
                   "", Counts(24, 12, 1)},
        BrokenSave{"EndpointCountNotANumber", Difficulty::Greedy5, "greedy-four", "3,4,2-0,2-1,2-2",
                   1, "", "a" + Counts(25, 12, 1).substr(1)},
        BrokenSave{"EndpointCountsMissing", Difficulty::Greedy5, "greedy-four", "3,4,2-0,2-1,2-2",
                   1, "", std::nullopt}),
    [](const ::testing::TestParamInfo<BrokenSave>& param) {
        return std::string(param.param.name);
    });

}  // namespace
}  // namespace corvela::testing
