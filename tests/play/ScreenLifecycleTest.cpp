/*
 * Runs the game screen on the test backend from loading to leaving, and checks what the player
 * would see, hear and find stored. A test sets preferences and screen size, opens a level, then
 * moves time on with Advance, since fades, slides and scene changes need frames to pass. Tests
 * that depend on hints or solutions call FinishSearch first. Much of the level's state sits in
 * static members of Game, so it is read there directly and can outlast a single screen.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "PlayTestSupport.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/ui/AlphaTween.h"
#include "platform/ui/Collider.h"
#include "platform/ui/PositionTween.h"

namespace corvela::testing {
namespace {

class ScreenLifecycle : public PlayScreenTest {
  protected:
    // Looked up on each call, so it follows the screen that is open now; a level must be open
    // before it is used.
    ui::PositionTween& HintSlide() { return *Screen().hintBtn->GetComponent<ui::PositionTween>(); }
    float CameraSize() {
        return backend.Engine().Find("Camera")->GetComponent<engine::Camera>()->OrthographicSize();
    }
};

// From 4:3 to 9:21 the header's buttons and the largest field stay on the screen with a
// margin; screens twice as tall as wide show at least the taller view.
TEST_F(ScreenLifecycle, EveryScreenShapeShowsTheWholeLayout) {
    struct Case {
        int width;
        int height;
        // The smallest camera size accepted. The pair 2158 and 2160 stands on either side of the
        // limit: 2160 / 1080 is exactly 2 and needs 1.15, while 2158 / 1080 is just below 2 and
        // needs 1.
        float leastSize;
    };
    constexpr float kMargin = 8;  // units between the screen's edge and anything on it
    for (const Case& c : {Case{1080, 1440, 1}, Case{540, 960, 1}, Case{1080, 1920, 1},
                          Case{1080, 2040, 1}, Case{1080, 2158, 1}, Case{1080, 2160, 1.15f},
                          Case{1080, 2400, 1.15f}, Case{1080, 2520, 1.15f}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        // Set before Open, so that the screen is laid out for this shape from the start.
        backend.Host().SetScreenSize(c.width, c.height);
        Open(Difficulty::Classic8, 2);
        backend.Advance(1);  // the cells have faded in
        EXPECT_GE(CameraSize(), c.leastSize);
        const engine::View view = backend.Engine().CurrentView();
        std::vector<std::string> parts = {"Back", "Restart"};
        // The four corners of the 8x8 field reach farthest out, so the cells between them fit when
        // these do.
        for (const char* corner : {"Cell00", "Cell07", "Cell70", "Cell77"}) {
            parts.emplace_back(corner);
        }
        for (const std::string& name : parts) {
            const engine::GameObject* part = backend.Engine().Find(name);
            ASSERT_NE(part, nullptr) << name;
            const auto box = part->GetComponent<ui::Collider>()->LocalBox();
            ASSERT_TRUE(box) << name;
            const engine::Affine2D toWorld = part->WorldMatrix();
            // Two opposite corners are enough for a box that is not rotated. Each one's distance
            // from the view's center, across and up, must stay within half the view less the
            // margin.
            for (const engine::Vec2 corner :
                 {engine::Vec2{box->left, box->bottom}, engine::Vec2{box->right, box->top}}) {
                const engine::Vec2 at = toWorld.Apply(corner);
                EXPECT_LE(std::abs(at.x - view.center.x), view.Width() / 2 - kMargin) << name;
                EXPECT_LE(std::abs(at.y - view.center.y), view.Height() / 2 - kMargin) << name;
            }
        }
    }
    backend.Host().SetScreenSize(1080, 1920);
    Open(Difficulty::Classic5, 2);
    EXPECT_EQ(CameraSize(), 1.0f) << "a 16:9 screen keeps the scene's own size";
}

TEST_F(ScreenLifecycle, TheHeaderAndCountersShowTheLevel) {
    // Stored before the screen opens, because the hint counter is checked without any further
    // action.
    prefs.SetInt("Hints", 2);
    Open(Difficulty::Bridges7, 12);
    EXPECT_EQ(Screen().levelLabel->Text(), "12");
    EXPECT_EQ(Screen().sizeLabel->Text(), "7x7");
    EXPECT_EQ(Screen().pathCountLabel->Text(), "0/" + std::to_string(Game::PairCount));
    EXPECT_EQ(Screen().moveCountLabel->Text(), "0");
    EXPECT_EQ(Screen().pathsLbl->Text(), Localizations::Text("pairs"));
    EXPECT_EQ(Screen().movesLbl->Text(), Localizations::Text("moves"));
    EXPECT_EQ(Screen().completeLbl->Text(), Localizations::Text("levelComplete"));
    EXPECT_EQ(Screen().hintCountLbl->Text(), "2");
    EXPECT_EQ(Game::FieldSize, 7);
    EXPECT_FALSE(Game::IsGreedyMode);
    EXPECT_EQ(Screen().GameFieldPanel->LocalScale().x, 0.85f);
    EXPECT_TRUE(Menu::played);
    EXPECT_EQ(PlayedClips().front(), "sounds/start");
}

TEST_F(ScreenLifecycle, NoHintsLeftShowAPlus) {
    for (const auto& [hints, shown] :
         std::initializer_list<std::pair<std::optional<int>, const char*>>{
             {std::nullopt, "+"}, {0, "+"}, {-1, "+"}, {1, "1"}, {12, "12"}}) {
        // Clears the count left by the case before, so that the case without a value really runs
        // with no key. A missing key, zero and a negative count all show the plus.
        prefs.DeleteKey("Hints");
        if (hints) {
            prefs.SetInt("Hints", *hints);
        }
        OpenFile("classic", Difficulty::Classic5);
        EXPECT_EQ(Screen().hintCountLbl->Text(), shown);
    }
}

TEST_F(ScreenLifecycle, TheFieldIsScaledBySize) {
    // The scale falls as the field grows, whatever the kind of level, so that more cells share
    // about the same space.
    const std::pair<Difficulty, float> scales[] = {{Difficulty::Classic5, 1.18f},
                                                   {Difficulty::Greedy6, 1.0f},
                                                   {Difficulty::Bridges7, 0.85f},
                                                   {Difficulty::Classic8, 0.73f}};
    for (const auto& [diff, scale] : scales) {
        Open(diff, 2);
        EXPECT_EQ(Screen().GameFieldPanel->LocalScale().x, scale) << DifficultyName(diff);
        EXPECT_EQ(Screen().GameFieldPanel->LocalScale().y, scale);
    }
}

TEST_F(ScreenLifecycle, CellsLieOnTheGrid) {
    // Cells lie 66.8 units apart around x 0 and y 20, with row 0 at the top. For 5x5 the first
    // cell is two steps out: x is -2 * 66.8 = -133.6 and y is 20 + 133.6 = 153.6. For 8x8 it is
    // 3.5 steps out, which gives -233.8 and 253.8.
    const auto expectAt = [](std::size_t row, std::size_t column, float x, float y) {
        const engine::Vec3 position = Game::GameField[row][column]->LocalPosition();
        EXPECT_NEAR(position.x, x, 1e-4) << row << "," << column;
        EXPECT_NEAR(position.y, y, 1e-4) << row << "," << column;
    };
    Open(Difficulty::Classic5, 2);
    expectAt(0, 0, -133.6f, 153.6f);
    expectAt(4, 4, 133.6f, -113.6f);
    EXPECT_EQ(Game::GameField[2][3]->LocalScale().x, 0.25f);
    Open(Difficulty::Greedy8, 2);
    expectAt(0, 0, -233.8f, 253.8f);
}

TEST_F(ScreenLifecycle, CellsFadeInRowByRow) {
    Open(Difficulty::Classic6, 3);
    // Column 2 stands for its whole row. Each row starts 0.05 seconds after the one above: row 5
    // waits 0.45 seconds and is fully shown at 0.65.
    for (std::size_t row = 0; row < 6; ++row) {
        const auto* fade = Game::GameField[row][2]->GetComponent<ui::AlphaTween>();
        ASSERT_NE(fade, nullptr);
        EXPECT_FLOAT_EQ(fade->Delay(), 0.2f + 0.05f * static_cast<float>(row));
        EXPECT_FLOAT_EQ(fade->Duration(), 0.2f);
    }
}

TEST_F(ScreenLifecycle, TheHintButtonSlidesInOnceASolutionIsKnown) {
    OpenFile("classic", Difficulty::Classic5);
    FinishSearch();
    EXPECT_TRUE(Screen().hintBtnTweened);
    EXPECT_TRUE(HintSlide().IsPlaying());
    backend.Advance(1.0);
    EXPECT_FALSE(HintSlide().IsPlaying());
    EXPECT_EQ(Screen().hintBtn->LocalPosition(), HintSlide().To());
    // Put back at its start, the button would move again just if the screen started the slide a
    // second time.
    HintSlide().ResetToBeginning();
    backend.Advance(0.5);
    EXPECT_FALSE(HintSlide().IsPlaying()) << "it slides in only once";
}

TEST_F(ScreenLifecycle, WithoutThreadsTheFramesRunTheSearchAndTheHintButtonSlidesIn) {
    OpenFile("classic", Difficulty::Classic5);
    FinishSearch();
    // Kept from the first run, so that it can be compared after the same level has been opened and
    // searched again.
    const auto onAWorker = Game::Solutions->Snapshot();
    UseFrameSlices();
    OpenFile("classic", Difficulty::Classic5);
    FinishSearch();
    const auto inSlices = Game::Solutions->Snapshot();
    // Two empty lists would compare as equal, so a solution must exist. The sizes are asserted
    // next because the loop indexes both lists, and it compares their order as well.
    ASSERT_FALSE(inSlices.empty());
    ASSERT_EQ(inSlices.size(), onAWorker.size());
    for (std::size_t i = 0; i < inSlices.size(); ++i) {
        EXPECT_TRUE(inSlices[i]->Equals(*onAWorker[i])) << i;
    }
    EXPECT_TRUE(Screen().hintBtnTweened);
}

// A number with far too many ways to go: the screen is up at once and plays on without
// hints, and the log says why.
TEST_F(ScreenLifecycle, ALevelPastTheAnalysisBoundsIsPlayedWithoutHints) {
    OpenFile("long-number", Difficulty::Classic8);
    EXPECT_TRUE(Shown(Screen().GameFieldPanel));
    FinishSearch();
    EXPECT_EQ(Game::Solutions->Count(), 0u);
    EXPECT_FALSE(Game::Analysis->Stats().searched);
    EXPECT_FALSE(Screen().hintBtnTweened);
    EXPECT_TRUE(RunLog().Contains("No hints for this level"));
}

TEST_F(ScreenLifecycle, WithoutASolutionTheHintButtonStaysAway) {
    OpenFile("no-solution", Difficulty::Classic5);
    FinishSearch();
    // Leaves time for a slide to show, so that a button still at its starting place proves that
    // none began.
    backend.Advance(0.5);
    EXPECT_EQ(Game::Solutions->Count(), 0u);
    EXPECT_FALSE(Screen().hintBtnTweened);
    EXPECT_EQ(Screen().hintBtn->LocalPosition(), HintSlide().From());
}

TEST_F(ScreenLifecycle, TheTutorialLeadsThroughTheFirstLevel) {
    prefs.SetInt("Tutorialed", 1);  // shown every time, finished before or not
    Open(Difficulty::Classic5, 1);
    // With the search over, a solution is known, and the hint button must stay hidden all the
    // same.
    FinishSearch();
    Game& game = Screen();
    // Writes one digit for each of the six steps, 1 when its object is active, and adds " fog"
    // while the fog panel is up: "001000 fog" is step 3 with fog.
    const auto shownSteps = [&game] {
        std::string steps;
        for (const engine::GameObject* step :
             {game.Step1, game.Step2, game.Step3, game.Step4, game.Step5, game.Step6}) {
            steps += step->ActiveSelf() ? '1' : '0';
        }
        return steps + (game.FogPanel->ActiveSelf() ? " fog" : "");
    };
    EXPECT_FALSE(Shown(game.hintBtn));
    EXPECT_EQ(shownSteps(), "100000 fog");
    EXPECT_EQ(Game::tutStep, 1);
    EXPECT_EQ(game.tut1->Text().find('\n') != std::string::npos, true) << "wrapped to the panel";

    // Steps 1, 3, 5 and 6 end with their OK button, while steps 2 and 4 have none tapped and end
    // when a path is drawn. The fog is down during those two, and tutStep runs on to 7 after the
    // sixth.
    ASSERT_TRUE(TapObject("OkStep1"));
    EXPECT_EQ(shownSteps(), "010000");
    EXPECT_EQ(PlayedClips().back(), "sounds/button");
    Drag(SolutionPath(0));
    EXPECT_EQ(shownSteps(), "001000 fog");
    EXPECT_EQ(Game::tutStep, 3);
    ASSERT_TRUE(TapObject("OkStep3"));
    EXPECT_EQ(shownSteps(), "000100");
    Drag(SolutionPath(1));
    EXPECT_EQ(shownSteps(), "000010 fog");
    ASSERT_TRUE(TapObject("OkStep5"));
    EXPECT_EQ(shownSteps(), "000001 fog");
    backend.Advance(0.5);  // step 6's OK stands where step 5's was: not a double tap
    ASSERT_TRUE(TapObject("OkStep6"));
    EXPECT_EQ(shownSteps(), "000000");
    EXPECT_EQ(Game::tutStep, 7);
    Drag(SolutionPath(2));
    EXPECT_EQ(Game::Level, 2) << "the tutorial level is done";
    EXPECT_FALSE(Shown(game.hintBtn));
}

TEST_F(ScreenLifecycle, ADesignersFileShowsNoTutorial) {
    OpenFile("classic", Difficulty::Classic5, 1);
    EXPECT_FALSE(Shown(Screen().Step1));
    EXPECT_FALSE(Shown(Screen().FogPanel));
}

TEST_F(ScreenLifecycle, OtherLevelsShowNoTutorial) {
    Open(Difficulty::Classic5, 2);
    FinishSearch();
    EXPECT_FALSE(Shown(Screen().Step1));
    EXPECT_FALSE(Shown(Screen().FogPanel));
    EXPECT_TRUE(Shown(Screen().hintBtn));
    // In the tutorial a first path leads on to step 3; here the step counter has to stay at 1.
    Drag(SolutionPath(0));
    EXPECT_EQ(Game::tutStep, 1);
    EXPECT_FALSE(Shown(Screen().Step3));
}

TEST_F(ScreenLifecycle, BackLeadsToTheMenuUntilTheTutorialIsDone) {
    struct Case {
        bool tutorialed;
        const char* scene;
    };
    for (const Case& c : {Case{false, "menu"}, Case{true, "levels"}}) {
        prefs.DeleteKey("Tutorialed");
        if (c.tutorialed) {
            prefs.SetInt("Tutorialed", 1);
        }
        OpenFile("classic", Difficulty::Bridges5);
        backend.Advance(0.5);  // the fade-in ends without leaving
        // Checked before the tap, so that the scene found open afterwards is known to come from
        // it.
        EXPECT_FALSE(Opened(c.scene));
        ASSERT_TRUE(TapObject("Back"));
        // The flag is set at once, but the scene opens after the fade-out, hence the wait before
        // the next check.
        EXPECT_TRUE(Screen().back);
        backend.Advance(0.5);
        EXPECT_TRUE(Opened(c.scene)) << c.scene;
    }
    // The level list is handed the difficulty that was being played.
    EXPECT_EQ(Levels::Diff, Difficulty::Bridges5);
}

TEST_F(ScreenLifecycle, TheBackKeyIsTheBackControl) {
    OpenFile("classic", Difficulty::Classic5);
    backend.Engine().Back();
    EXPECT_TRUE(Screen().back);
}

TEST_F(ScreenLifecycle, ALockedScreenIgnoresBackAndRestart) {
    OpenFile("classic", Difficulty::Classic5);
    Drag({{0, 0}, {0, 1}, {0, 2}});
    // The path is drawn before the lock, so there is something that a restart or a tap on its cell
    // 0-1 could remove.
    Game::uiLocked = true;
    ASSERT_TRUE(TapObject("Back"));
    ASSERT_TRUE(TapObject("Restart"));
    Tap({0, 1});
    backend.Advance(0.5);
    EXPECT_FALSE(Screen().back);
    EXPECT_EQ(Game::Paths.size(), 1u) << "neither restarted nor removed";
    EXPECT_TRUE(prefs.HasKey("Classic5Save"));
    // A static member, which would keep its value after this screen is gone.
    Game::uiLocked = false;
}

// Once the player leaves, by the back control or key or by restarting, nothing on the
// screen takes input: a path drawn during the fade-out, or before the reload, is not saved.
TEST_F(ScreenLifecycle, AScreenBeingLeftTakesNoMoreInput) {
    prefs.SetInt("Tutorialed", 1);
    enum class Way { BackControl, BackKey, Restart };
    for (const Way way : {Way::BackControl, Way::BackKey, Way::Restart}) {
        SCOPED_TRACE(static_cast<int>(way));
        prefs.DeleteKey("Classic5Save");
        OpenFile("classic", Difficulty::Classic5);
        backend.Advance(0.5);
        // Counted after the level has opened, so that opening sounds do not enter into the
        // comparison below.
        const std::size_t clipsBefore = PlayedClips().size();
        if (way == Way::BackKey) {
            backend.Engine().Back();
        } else {
            ASSERT_TRUE(backend.Tap(way == Way::BackControl ? "Back" : "Restart"));
        }
        // The same drag draws a path in the locked-screen test above, so an empty list here comes
        // from leaving and not from a bad path.
        Drag({{0, 0}, {0, 1}, {0, 2}});
        EXPECT_FALSE(prefs.HasKey("Classic5Save"));
        EXPECT_TRUE(Game::Paths.empty());
        // A restart brings up a new screen by design, so the checks for an unchanged instance and
        // a single sound apply to the two ways back.
        if (way != Way::Restart) {
            const Game* leaving = Game::instance;
            backend.Engine().Back();
            ASSERT_TRUE(TapObject("Restart"));
            EXPECT_EQ(Game::instance, leaving) << "not restarted";
            EXPECT_EQ(PlayedClips().size(), clipsBefore + 1) << "one button sound";
        }
        // Lets the fade-out or the reload finish before the next way opens the level again.
        backend.Advance(0.5);
    }
}

TEST_F(ScreenLifecycle, LeavingStopsTheSearch) {
    Open(Difficulty::Greedy8, 50);
    // Holds its own share of the search, which can thus still be asked after the screen has let go
    // of it. It also keeps the address in use, so the comparison with the new Game::Analysis
    // cannot match by chance.
    const std::shared_ptr<LevelAnalysis> search = Game::Analysis;
    ASSERT_TRUE(search);
    ASSERT_TRUE(TapObject("Restart"));
    EXPECT_TRUE(search->StopRequested());
    backend.Advance(0.1);
    EXPECT_NE(Game::Analysis, search);
    // The time limit makes a search that ignores the stop request fail the test instead of hanging
    // it.
    EXPECT_TRUE(search->WaitUntilFinished(std::chrono::seconds(10)));
}

TEST_F(ScreenLifecycle, ALevelThatCannotBeReadSaysSoAndLetsThePlayerGoBack) {
    struct Case {
        const char* name;
        std::optional<std::string> file;
        std::int32_t level;
        const char* reason;
        bool levelFiles = true;  // the role that reads a designer's files is installed
    };
    for (const Case& c :
         {Case{"broken", "broken", 2, "unreadable cell \"x\""},
          Case{"missing", std::nullopt, 151, "no such level file"},
          Case{"a designer's file missing", "no-such-level", 1, "no such level file"},
          Case{"no level files here", "classic", 1, "level files cannot be read here", false}}) {
        // The installed services are copied with just the file reader changed, and installed
        // before the scene loads. A null reader stands for a platform without level files.
        platform::PlatformServices services = platform::InstalledServices();
        services.levelFiles = c.levelFiles ? &files : nullptr;
        platform::InstallServices(services);
        Game::Diff = Difficulty::Classic5;
        Game::Level = c.level;
        if (c.file) {
            Game::LevelFile = TestLevel(*c.file);
        } else {
            // Drops the file named by the case before; otherwise "missing" would open that one
            // instead of looking up level 151.
            Game::LevelFile.reset();
        }
        backend.Engine().LoadScene("game");
        backend.Advance(0.1);
        SCOPED_TRACE(c.name);
        ASSERT_NE(Game::instance, nullptr);
        EXPECT_TRUE(Shown(Screen().levelMessage));
        EXPECT_NE(Screen().levelMessage->Text().find("cannot be opened"), std::string::npos);
        std::string message = Screen().levelMessage->Text();
        // The message is wrapped to its panel, so a line break may stand inside the reason; turned
        // back into blanks, it can be searched as one line.
        std::replace(message.begin(), message.end(), '\n', ' ');
        EXPECT_NE(message.find(c.reason), std::string::npos) << message;
        EXPECT_FALSE(Shown(Screen().GameFieldPanel));
        EXPECT_TRUE(backend.Log().Contains("cannot be played"));
        // An unreadable level starts no search and counts no pairs, even when a level was open
        // before.
        EXPECT_FALSE(Game::Analysis);
        EXPECT_EQ(Game::PairCount, 0);
        ASSERT_TRUE(TapObject("Back"));
        backend.Advance(0.5);
        EXPECT_TRUE(Opened("menu"));
    }
}

}  // namespace
}  // namespace corvela::testing
