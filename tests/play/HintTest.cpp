#include <gtest/gtest.h>

#include "PlayTestSupport.h"
#include "platform/engine/Engine.h"
#include "platform/ui/PositionTween.h"
#include "shell/Progress.h"

namespace corvela::testing {
namespace {

using Stroke = std::vector<Point>;

// hint-choices: three 3s with twelve solutions, which the search finds in this order
// (a1/a2 the 3 at 1-1, b1..b4 the 3 at 3-3, c1..c4 the 3 at 4-2):
//   a1 b1 c2 | a1 b1 c4 | a1 b2 c2 | a1 b4 c2 | a2 b2 c1 | a2 b2 c3 | a2 b2 c2 |
//   a2 b3 c2 | a2 b3 c4 | a2 b4 c1 | a2 b4 c3 | a2 b4 c2
const Stroke a1{{1, 1}, {2, 1}, {3, 1}};
const Stroke a2{{1, 1}, {1, 2}, {1, 3}};
const Stroke b1{{3, 3}, {2, 3}, {1, 3}};
const Stroke b2{{3, 3}, {4, 3}, {4, 4}};
const Stroke b3{{3, 3}, {3, 2}, {3, 1}};
const Stroke c1{{4, 2}, {3, 2}, {3, 1}};
const Stroke c2{{4, 2}, {4, 1}, {4, 0}};
// hint-dead-ends: one solution; the 3 at 0-0 and the 3 at 4-4 can each be drawn onto the
// endpoint that a 2 beside it needs.
const Stroke w1{{4, 1}, {4, 2}};
const Stroke x1{{0, 0}, {0, 1}, {0, 2}};
const Stroke x2{{0, 0}, {1, 0}, {2, 0}};
const Stroke z1{{4, 4}, {4, 3}, {4, 2}};
const Stroke z2{{4, 4}, {3, 4}, {2, 4}};

Stroke CellsOf(const Path& path) {
    Stroke cells{path.startPoint};
    cells.insert(cells.end(), path.midPoints.begin(), path.midPoints.end());
    return cells;
}

std::vector<Stroke> PlayerPaths() {
    std::vector<Stroke> paths;
    paths.reserve(Game::Paths.size());
    for (const auto& path : Game::Paths) {
        paths.push_back(CellsOf(*path));
    }
    return paths;
}

class Hints : public PlayScreenTest {
  protected:
    // Level 2 of Classic5 from a test file, searched to the end, with hints to spend.
    void OpenWithHints(const std::string& level, int hints = 5) {
        prefs.SetInt("Hints", hints);
        OpenFile(level, Difficulty::Classic5);
        FinishSearch();
    }

    void DrawAll(const std::vector<Stroke>& strokes) {
        for (const Stroke& stroke : strokes) {
            Drag(stroke);
        }
        ASSERT_EQ(Game::Paths.size(), strokes.size()) << "a stroke did not make a path";
    }

    // A hint, and its playback to the end.
    void HintAndWait() {
        Screen().OnHintMode();
        backend.Advance(2);
    }

    bool IsSolutionsOwn(const Path* path) {
        for (const auto& solution : Game::Solutions->Snapshot()) {
            for (const auto& own : solution->Paths) {
                if (own.get() == path) {
                    return true;
                }
            }
        }
        return false;
    }
};

struct HintCase {
    const char* name;
    const char* level;
    std::vector<Stroke> drawn;
    std::vector<Stroke> after;  // the paths once the hint is drawn, the hint last
};

void PrintTo(const HintCase& c, std::ostream* out) {
    *out << c.name;
}

class HintChoice : public Hints, public ::testing::WithParamInterface<HintCase> {};

TEST_P(HintChoice, DrawsThePathTheBestFittingSolutionNeeds) {
    const HintCase& c = GetParam();
    OpenWithHints(c.level);
    DrawAll(c.drawn);
    HintAndWait();
    EXPECT_EQ(PlayerPaths(), c.after);
    EXPECT_FALSE(Game::uiLocked);
    EXPECT_TRUE(IsSolutionsOwn(Game::Paths.back().get()));
    EXPECT_EQ(Game::Paths.back()->EndValue, 0);
    // The field shows exactly those paths.
    for (const auto& row : Game::GameFieldCells) {
        for (const Cell* cell : row) {
            bool onAPath = false;
            for (const Stroke& path : c.after) {
                onAPath =
                    onAPath || std::find(path.begin(), path.end(), cell->Location()) != path.end();
            }
            EXPECT_EQ(cell->Used, onAPath) << cell->Object().Name();
        }
    }
    EXPECT_EQ(Screen().pathCountLabel->Text(),
              std::to_string(c.after.size()) + "/" + std::to_string(Game::PairCount));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HintChoice,
    ::testing::Values(
        HintCase{"EmptyFieldTakesTheFirstNumberOfTheFirstSolution", "hint-choices", {}, {a1}},
        HintCase{"CorrectPathsStayAndTheFirstMissingOneIsAdded", "hint-choices", {b2}, {b2, a1}},
        HintCase{"EqualFitKeepsTheEarlierSolution", "hint-choices", {a2, b3}, {a2, b3, c2}},
        HintCase{
            "OneWrongPathMakesWayForItsNumbersCorrectOne", "hint-dead-ends", {w1, x1}, {w1, x2}},
        HintCase{
            "SeveralWrongPathsGoAndTheLastOnesNumberIsDrawn", "hint-dead-ends", {x1, z1}, {z2}},
        HintCase{"SeveralWrongPathsInTheOtherOrder", "hint-dead-ends", {z1, x1}, {x2}},
        HintCase{"APathOfAnotherSolutionCountsAsWrong", "hint-choices", {b1, c1}, {b1, c2}},
        HintCase{
            "APathOfAnotherSolutionCountsAsWrongDrawnFirst", "hint-choices", {c1, b1}, {b1, c2}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(Hints, EachHintSpendsOneAndTheLastShowsAPlus) {
    OpenWithHints("hint-choices", 1);
    EXPECT_EQ(Screen().hintCountLbl->Text(), "1");
    HintAndWait();
    EXPECT_EQ(prefs.GetInt("Hints"), 0);
    EXPECT_EQ(Screen().hintCountLbl->Text(), "+");
    EXPECT_EQ(prefs.GetInt("HintsUsed"), 1);
    EXPECT_EQ(PlayedClips().back(), "sounds/hint");
}

TEST_F(Hints, WithNoneLeftThePanelOpensAndNothingIsDrawn) {
    OpenWithHints("hint-choices", 0);
    DrawAll({b2});
    const std::size_t clips = PlayedClips().size();
    HintAndWait();
    EXPECT_EQ(PlayerPaths(), (std::vector<Stroke>{b2}));
    EXPECT_EQ(Screen().StorePanel->LocalPosition().y, 0);
    EXPECT_TRUE(Shown(Screen().FogPanel));
    EXPECT_EQ(prefs.GetInt("Hints"), 0);
    EXPECT_FALSE(prefs.HasKey("HintsUsed"));
    ASSERT_EQ(PlayedClips().size(), clips + 1);
    EXPECT_EQ(PlayedClips().back(), "sounds/button");
}

TEST_F(Hints, TheTenthAndTheThirtiethHintAreAchievements) {
    struct Case {
        int usedBefore;
        bool hints10;
        bool hints30;
    };
    for (const Case& c : {Case{8, false, false}, Case{9, true, false}, Case{28, true, false},
                          Case{29, true, true}}) {
        prefs.DeleteKey("Hints10");
        prefs.DeleteKey("Hints30");
        prefs.SetInt("HintsUsed", c.usedBefore);
        // Each time on an empty field: the hints before are saved with the level, and a hint
        // on a complete level is refused.
        prefs.DeleteKey("Classic5Save");
        OpenWithHints("hint-choices");
        Screen().OnHintMode();
        EXPECT_EQ(prefs.GetInt("HintsUsed"), c.usedBefore + 1);
        EXPECT_EQ(prefs.HasKey("Hints10"), c.hints10) << c.usedBefore;
        EXPECT_EQ(prefs.HasKey("Hints30"), c.hints30) << c.usedBefore;
    }
}

TEST_F(Hints, ThePathIsDrawnCellByCellWithTheFieldLocked) {
    OpenWithHints("hint-choices");
    Screen().OnHintMode();
    EXPECT_TRUE(Game::uiLocked);
    EXPECT_TRUE(At(1, 1).Used);
    EXPECT_FALSE(At(2, 1).Used);
    // Drawn from the board, not through the finger's trail.
    EXPECT_EQ(Game::StartCell, nullptr);
    EXPECT_TRUE(Game::trail.Empty());
    // The saved game holds the whole path before it is drawn.
    EXPECT_EQ(prefs.GetString("Classic5Save"), "3,0,1-1,2-1,3-1");

    EXPECT_EQ(At(1, 1).circle->SpriteName(), "dot_white") << "its start is lit first";
    EXPECT_FALSE(Shown(At(1, 1).down));

    backend.Advance(0.16);
    EXPECT_TRUE(At(2, 1).Used);
    EXPECT_FALSE(At(3, 1).Used);
    EXPECT_TRUE(Shown(At(1, 1).down)) << "drawn up to the cell laid";
    EXPECT_FALSE(Shown(At(2, 1).down));
    EXPECT_EQ(At(3, 1).circle->SpriteName(), "dot") << "its endpoint not reached yet";
    backend.Advance(0.15);
    EXPECT_TRUE(At(3, 1).Used);
    EXPECT_TRUE(Shown(At(2, 1).down));
    EXPECT_EQ(At(3, 1).circle->SpriteName(), "dot_white");
    EXPECT_EQ(At(3, 1).circle->GetColor(), PathColor(3));
    EXPECT_TRUE(Game::uiLocked);  // the last wait is still running
    backend.Advance(0.15);
    EXPECT_FALSE(Game::uiLocked);
    EXPECT_TRUE(Game::CooUsed.empty());
    EXPECT_EQ(Game::StartCell, nullptr);
}

TEST_F(Hints, DuringThePlaybackTouchesHintsBackAndRestartDoNothing) {
    OpenWithHints("hint-choices");
    Screen().OnHintMode();
    Drag(b2);
    Screen().OnHintMode();
    Screen().OnBack();
    Screen().OnRestart();
    backend.Advance(2);
    EXPECT_EQ(PlayerPaths(), (std::vector<Stroke>{a1}));
    EXPECT_EQ(prefs.GetInt("Hints"), 4);
    EXPECT_FALSE(Screen().back);
    EXPECT_EQ(backend.Engine().SceneName(), "game");
    EXPECT_TRUE(prefs.HasKey("Classic5Save"));
    EXPECT_EQ(Game::MoveCount, 0);
}

TEST_F(Hints, LeavingMidPlaybackLeavesNothingRunningInTheNextScene) {
    // A level played again: nothing is saved, so the next scene starts empty.
    prefs.SetInt("Classic5Done", 5);
    OpenWithHints("hint-choices");
    Screen().OnHintMode();
    backend.Advance(0.2);
    ASSERT_TRUE(Game::uiLocked);
    Game* leaving = &Screen();
    backend.Engine().LoadScene("game");
    backend.Advance(0.1);
    ASSERT_NE(Game::instance, leaving);
    EXPECT_FALSE(Game::uiLocked);
    backend.Advance(2);
    EXPECT_TRUE(Game::Paths.empty());
    for (const auto& row : Game::GameFieldCells) {
        for (const Cell* cell : row) {
            EXPECT_FALSE(cell->Used) << cell->Object().Name();
        }
    }
    // The new field takes touches at once.
    FinishSearch();
    DrawAll({b2});
}

TEST_F(Hints, LeavingMidPlaybackOfASavedLevelBringsThePathBackWhole) {
    OpenWithHints("hint-choices");
    Screen().OnHintMode();
    backend.Advance(0.2);
    backend.Engine().LoadScene("game");
    backend.Advance(0.1);
    EXPECT_FALSE(Game::uiLocked);
    EXPECT_EQ(PlayerPaths(), (std::vector<Stroke>{a1}));
    for (const Point& p : a1) {
        EXPECT_TRUE(Game::CellAt(p).Used);
    }
}

TEST_F(Hints, TheHintButtonSlidesInAndGivesAHint) {
    OpenWithHints("hint-choices");
    backend.Advance(0.5);
    ASSERT_TRUE(TapObject("hintBtn"));
    backend.Advance(2);
    EXPECT_EQ(PlayerPaths(), (std::vector<Stroke>{a1}));
}

TEST_F(Hints, AHintThatSuppliesTheLastPathCompletesTheLevel) {
    prefs.SetInt("Rated", 1);
    OpenWithHints("hint-choices");
    DrawAll({a2, b3});
    HintAndWait();
    const auto& slide = *Screen().CompletePanel->GetComponent<ui::PositionTween>();
    EXPECT_EQ(Screen().CompletePanel->LocalPosition(), slide.To());
    EXPECT_EQ(Game::Level, 2);
}

class HintsAlone : public Hints, public ::testing::WithParamInterface<Difficulty> {};

// Hints alone, pressed as often as the level has numbers, finish a shipped level.
TEST_P(HintsAlone, FinishAShippedLevel) {
    const Difficulty diff = GetParam();
    const std::int32_t level = GetLevelCount(diff) / 2;
    prefs.SetInt("Rated", 1);
    prefs.SetInt("Hints", 100);
    Open(diff, level);
    FinishSearch();
    const std::int32_t pairs = Game::PairCount;
    for (std::int32_t i = 0; i < pairs; ++i) {
        HintAndWait();
        ASSERT_EQ(Game::Paths.size(), static_cast<std::size_t>(i + 1)) << "hint " << i + 1;
    }
    // A long last path is drawn cell by cell, and the solved board shows before the panel
    // starts its slide.
    backend.Advance(3);
    const auto& slide = *Screen().CompletePanel->GetComponent<ui::PositionTween>();
    EXPECT_EQ(Screen().CompletePanel->LocalPosition(), slide.To());
    EXPECT_EQ(Game::Level, level + 1);
    EXPECT_EQ(prefs.GetInt("Hints"), 100 - pairs);
    EXPECT_EQ(Game::MoveCount, 0);
}

INSTANTIATE_TEST_SUITE_P(Packs, HintsAlone,
                         ::testing::Values(Difficulty::Classic7, Difficulty::Bridges8,
                                           Difficulty::Greedy6),
                         [](const auto& p) { return std::string(DifficultyName(p.param)); });

}  // namespace
}  // namespace corvela::testing
