/*
 * Plays small levels to their last path and checks what completion sets off: stars, stored
 * progress, achievements, the leaderboard score, the rating prompt and the way to the next level.
 * A test typically seeds prefs, opens a level, calls Finish, then reads prefs, Game's static state
 * and the screen's panels. Stored keys outlive an opening, so tests that loop over cases clear or
 * overwrite the ones a case depends on before opening again. The last level of a difficulty stops
 * at the rating prompt unless Rated is set, and buttons on a sliding panel are tapped only after a
 * longer Advance.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "PlayTestSupport.h"
#include "platform/ui/PositionTween.h"
#include "shell/Progress.h"

namespace corvela::testing {
namespace {

// "pair-N" holds two numbers, 2s beside their endpoints.
const std::vector<Point> kFirstPath = {{1, 1}, {1, 2}};
const std::vector<Point> kSecondPath = {{3, 1}, {3, 2}};

class Completion : public PlayScreenTest {
  protected:
    // Finishes the level after `extraMoves` paths drawn and taken away again.
    void Finish(int extraMoves = 0) {
        // Each round costs one move that the tap does not give back, so Finish(3) ends with 3 + 2
        // = 5 moves and the same two paths on the board.
        for (int i = 0; i < extraMoves; ++i) {
            Drag(kFirstPath);
            // Tapping the path's start removes it, leaving the cells free for the next round and
            // for the final drawing.
            Tap(kFirstPath.front());
        }
        Drag(kFirstPath);
        Drag(kSecondPath);
        // Long enough for completion to be handled, yet short of the wait before the complete
        // panel slides in.
        backend.Advance(0.05);
    }
    bool Sliding(engine::GameObject* panel) {
        // Progress is asked as well because a slide that has run and stopped still counts; false
        // therefore means the panel has not left its start.
        return panel->GetComponent<ui::PositionTween>()->IsPlaying() ||
               panel->GetComponent<ui::PositionTween>()->Progress() > 0;
    }
    // Fills levels 1 to `levels` inclusive by writing the keys alone. Achievements and the
    // leaderboard hear of these stars only when a level is then finished.
    void SeedStars(Difficulty diff, std::int32_t levels, int stars) {
        for (std::int32_t level = 1; level <= levels; ++level) {
            prefs.SetInt(LevelStarsKey(diff, level), stars);
        }
    }
};

struct StarsCase {
    int extraMoves;
    // From 1 to 3: the test uses stars - 1 as an array index, so 0 would read before the array.
    int stars;
};

class StarsForMoves : public Completion, public ::testing::WithParamInterface<StarsCase> {};

TEST_P(StarsForMoves, FollowTheMovesBeyondOnePerNumber) {
    const StarsCase& c = GetParam();
    // Level 2, because the tutorial's panels would interrupt the drawing on level 1 of Classic5.
    OpenPair(Difficulty::Classic5, 2);
    Finish(c.extraMoves);
    EXPECT_EQ(Game::MoveCount, 2 + c.extraMoves);
    // The key is spelled out, so a change to its format, which would orphan stars already stored,
    // fails here.
    EXPECT_EQ(prefs.GetInt("Classic5lvl2"), c.stars);
    engine::GameObject* const shown[] = {Screen().Stars1, Screen().Stars2, Screen().Stars3};
    for (int i = 0; i < 3; ++i) {
        // Exactly one of the three may show: with 2 stars, Stars2 is on while Stars1 and Stars3
        // are off.
        EXPECT_EQ(Shown(shown[i]), i + 1 == c.stars) << "Stars" << i + 1;
    }
    EXPECT_EQ(Screen().Stars, shown[c.stars - 1]);
    EXPECT_TRUE(Shown(Screen().FogPanel));
    EXPECT_TRUE(Sliding(Screen().CompletePanel));
    EXPECT_EQ(PlayedClips().back(), "sounds/win");
}

// Covers both sides of each boundary: one extra move still earns 3 stars, two earn 2, and from
// three on it stays at 1.
INSTANTIATE_TEST_SUITE_P(Moves, StarsForMoves,
                         ::testing::Values(StarsCase{0, 3}, StarsCase{1, 3}, StarsCase{2, 2},
                                           StarsCase{3, 1}, StarsCase{5, 1}));

// The finished board stays in view a moment, its paths pulsing once, before the panel comes;
// the fog takes the taps from the first moment.
TEST_F(Completion, TheSolvedBoardShowsAMomentBeforeThePanel) {
    prefs.SetInt("Rated", 1);
    OpenPair(Difficulty::Classic6, 3);
    const engine::Vec3 scale = Screen().GameFieldPanel->LocalScale();
    const auto* fog = Screen().FogPanel->GetComponent<ui::Sprite>();
    // Read before finishing, since the fog is made transparent during the pause and must come back
    // to this value.
    const float dimmed = fog->Alpha();
    Finish();
    EXPECT_TRUE(Shown(Screen().FogPanel));
    EXPECT_FLOAT_EQ(fog->Alpha(), 0) << "the board is dimmed at once";
    float largest = scale.x;
    // Starts at 0.05 because Finish has already advanced that far, and stops 0.05 early so that
    // rounding in the frame steps cannot run into the slide.
    for (double t = 0.05; t < Game::kSolvedBoardSeconds - 0.05; t += 1.0 / 60) {
        backend.Frame();
        // Keeps the peak, as the board is back at its old scale afterwards and a single reading
        // could miss the pulse.
        largest = std::max(largest, Screen().GameFieldPanel->LocalScale().x);
        EXPECT_EQ(Screen().CompletePanel->LocalPosition().y, -1000) << "at " << t << " s";
    }
    EXPECT_GT(largest, scale.x * 1.03f) << "no pulse";
    backend.Advance(1.0);
    EXPECT_EQ(Screen().GameFieldPanel->LocalScale(), scale);
    EXPECT_FLOAT_EQ(fog->Alpha(), dimmed);
    const auto& slide = *Screen().CompletePanel->GetComponent<ui::PositionTween>();
    EXPECT_EQ(Screen().CompletePanel->LocalPosition(), slide.To());
}

TEST_F(Completion, StoresProgressInOrderAndMovesOn) {
    struct Case {
        std::optional<int> done;  // before
        std::int32_t level;
        int doneAfter;
    };
    // The count rises only when the level is the one right after it: 4 becomes 5 on level 5, but 7
    // is not lowered by a replay and 2 does not jump ahead. A missing count acts as 0.
    for (const Case& c :
         {Case{std::nullopt, 1, 1}, Case{0, 1, 1}, Case{4, 5, 5}, Case{7, 5, 7}, Case{2, 5, 2}}) {
        prefs.DeleteKey("Bridges6Done");
        if (c.done) {
            prefs.SetInt("Bridges6Done", *c.done);
        }
        OpenPair(Difficulty::Bridges6, c.level);
        Finish();
        SCOPED_TRACE("level " + std::to_string(c.level));
        EXPECT_EQ(prefs.GetInt("Bridges6Done"), c.doneAfter);
        EXPECT_EQ(Game::Level, c.level + 1);
        // The saved game must go with completion, or reopening the level would restore a solved
        // board.
        EXPECT_FALSE(prefs.HasKey("Bridges6Save"));
    }
}

// A damaged store falls back to the copy taken when a level was last completed, never to one
// taken halfway through.
TEST_F(Completion, EachCompletedLevelAndNothingElseTakesAGoodCopy) {
    OpenPair(Difficulty::Classic6, 1);
    EXPECT_EQ(prefs.GoodCopyCount(), 0);
    Finish();
    EXPECT_EQ(prefs.GoodCopyCount(), 1);
    OpenPair(Difficulty::Classic6, 1);  // a replay completes a level too
    Finish();
    EXPECT_EQ(prefs.GoodCopyCount(), 2);
}

TEST_F(Completion, AWorseReplayKeepsTheBestStars) {
    prefs.SetInt("Classic5Done", 5);
    prefs.SetInt("Classic5lvl3", 3);
    OpenPair(Difficulty::Classic5, 3);
    // Four extra moves make six in all, worth 1 star, which must not overwrite the stored 3.
    Finish(4);
    EXPECT_EQ(prefs.GetInt("Classic5lvl3"), 3);
    EXPECT_EQ(prefs.GetInt("Classic5Done"), 5);
    EXPECT_EQ(Game::Level, 4);
    EXPECT_TRUE(Shown(Screen().Stars1)) << "the panel shows this result";
}

TEST_F(Completion, TheFirstLevelOfTheGameIsTutorialedOnce) {
    // The tutorial's panels come between the paths of the first level.
    const auto play = [this] {
        Open(Difficulty::Classic5, 1);
        FinishSearch();
        ASSERT_TRUE(Shown(Screen().Step1));
        ASSERT_TRUE(TapObject("OkStep1"));
        Drag(SolutionPath(0));
        ASSERT_TRUE(TapObject("OkStep3"));
        Drag(SolutionPath(1));
        ASSERT_TRUE(TapObject("OkStep5"));
        backend.Advance(0.5);  // step 6's OK stands where step 5's was: not a double tap
        ASSERT_TRUE(TapObject("OkStep6"));
        Drag(SolutionPath(2));
        ASSERT_EQ(Game::Level, 2);
    };
    play();
    EXPECT_EQ(prefs.GetInt("Tutorialed"), 1);
    EXPECT_TRUE(prefs.HasKey("TutAch"));
    EXPECT_EQ(prefs.GetInt("Classic5lvl1"), 3);
    // A value completion does not write itself, so storing 1 again would be noticed.
    prefs.SetInt("Tutorialed", 7);  // a second completion must leave it alone
    // The panels come again although the key is set: play asserts Step1 on this run too.
    play();
    EXPECT_EQ(prefs.GetInt("Tutorialed"), 7);
}

TEST_F(Completion, TheStarTotalGoesToTheLeaderboardAndItsAchievements) {
    struct Case {
        int extraMoves;  // 0 earns 3 stars, 2 earns 2
        int total;
        bool stars200;
    };
    // The totals are 246 + 1 + 2 = 249 and 246 + 1 + 3 = 250, one on each side of the point where
    // Stars200 falls due.
    for (const Case& c : {Case{2, 249, false}, Case{0, 250, true}}) {
        // Without this the second case would find keys the first one stored and could pass without
        // earning them.
        for (const char* key : {"Stars50", "Stars100", "Stars200", "Stars500", "Classic5lvl2"}) {
            prefs.DeleteKey(key);
        }
        prefs.SetInt("Classic5Done", 1);
        prefs.SetInt("Classic5lvl1", 1);
        SeedStars(Difficulty::Classic6, 82, 3);  // 246
        OpenPair(Difficulty::Classic5, 2);
        Finish(c.extraMoves);
        backend.Advance(0.1);  // the service answers in a later frame
        SCOPED_TRACE("total " + std::to_string(c.total));
        EXPECT_EQ(GetStarTotal(), c.total);
        EXPECT_EQ(games->BestScore(DeploymentSettings(backend.Engine()).leaderboardId), c.total);
        EXPECT_TRUE(prefs.HasKey("Stars50"));
        EXPECT_TRUE(prefs.HasKey("Stars100"));
        EXPECT_EQ(prefs.HasKey("Stars200"), c.stars200);
        EXPECT_FALSE(prefs.HasKey("Stars500"));
    }
}

TEST_F(Completion, ThreeThousandStarsMakeEveryStarAchievementDue) {
    // Seeding awards nothing, so a single completion has to catch up on every threshold already
    // passed, not just the latest.
    for (const Difficulty diff : kAllDifficulties) {
        if (diff != Difficulty::Greedy8) {
            SeedStars(diff, GetLevelCount(diff), 3);
        }
    }
    prefs.SetInt("Greedy8Done", 0);
    OpenPair(Difficulty::Greedy8, 1);
    Finish();
    for (const char* key : {"Stars50", "Stars100", "Stars200", "Stars500", "Stars1000", "Stars1500",
                            "Stars2000", "Stars3000"}) {
        EXPECT_TRUE(prefs.HasKey(key)) << key;
    }
}

TEST_F(Completion, TheLastLevelOfADifficultyMastersIt) {
    // An unrated player would be held at the prompt on a last level, before anything is scored.
    prefs.SetInt("Rated", 1);
    struct Case {
        Difficulty diff;
        std::int32_t level;
        bool mastered;
    };
    // Packs differ in length, here 150, 75 and 50 levels; the two false cases stop one level short
    // of the end.
    for (const Case& c :
         {Case{Difficulty::Classic5, 150, true}, Case{Difficulty::Bridges6, 75, true},
          Case{Difficulty::Greedy8, 50, true}, Case{Difficulty::Greedy7, 49, false},
          Case{Difficulty::Classic8, 149, false}}) {
        OpenPair(c.diff, c.level);
        Finish();
        const std::string key = DiffKey(c.diff, "MasterAch");
        EXPECT_EQ(prefs.HasKey(key), c.mastered) << key;
    }
}

TEST_F(Completion, TheLastLevelAsksForARatingFirst) {
    OpenPair(Difficulty::Greedy6, 50);
    Finish();
    EXPECT_TRUE(Shown(Screen().FogPanel));
    EXPECT_TRUE(Sliding(Screen().RatePanel));
    EXPECT_FALSE(Sliding(Screen().CompletePanel));
    EXPECT_FALSE(prefs.HasKey("Greedy6lvl50")) << "not scored before the answer";
    // The level number moves on only with scoring, so it too waits for the answer.
    EXPECT_EQ(Game::Level, 50);
}

TEST_F(Completion, EachAnswerToTheRatingPromptCompletesTheLevel) {
    struct Case {
        const char* button;
        bool rated;
        bool storeOpened;
    };
    for (const Case& c : {Case{"LaterButton", false, false}, Case{"NeverButton", true, false},
                          Case{"RateButton", true, true}}) {
        // The previous case may have stored Rated, which would suppress the prompt, and has scored
        // the level, which would satisfy the check below.
        prefs.DeleteKey("Rated");
        prefs.DeleteKey("Greedy6lvl50");
        // Store pages add up over the cases, so only the growth since here tells whether this
        // answer opened one.
        const std::size_t pagesBefore = backend.Phone().StorePages().size();
        OpenPair(Difficulty::Greedy6, 50);
        Finish();
        backend.Advance(1.0);  // the prompt slides in
        ASSERT_TRUE(TapObject(c.button)) << c.button;
        SCOPED_TRACE(c.button);
        // Later stores nothing, leaving the prompt free to come back; Never and Rate both set the
        // key.
        EXPECT_EQ(prefs.HasKey("Rated"), c.rated);
        EXPECT_FALSE(Shown(Screen().RatePanel));
        EXPECT_TRUE(prefs.HasKey("Greedy6lvl50"));
        EXPECT_EQ(Game::Level, 51);
        EXPECT_TRUE(Sliding(Screen().CompletePanel));
        const auto& pages = backend.Phone().StorePages();
        EXPECT_EQ(pages.size(), pagesBefore + (c.storeOpened ? 1 : 0));
        if (c.storeOpened) {
            EXPECT_EQ(pages.back(), DeploymentSettings(backend.Engine()).packageId);
        }
    }
}

TEST_F(Completion, ARatedPlayerOrAnEarlierLevelCompletesAtOnce) {
    struct Case {
        bool rated;
        std::int32_t level;
    };
    // Each case lacks just one of the prompt's two conditions: an unrated player, and the last
    // level.
    for (const Case& c : {Case{true, 50}, Case{false, 49}}) {
        prefs.DeleteKey("Rated");
        if (c.rated) {
            prefs.SetInt("Rated", 1);
        }
        OpenPair(Difficulty::Greedy6, c.level);
        Finish();
        EXPECT_TRUE(Sliding(Screen().CompletePanel)) << c.level;
        EXPECT_FALSE(Sliding(Screen().RatePanel)) << c.level;
    }
}

TEST_F(Completion, NextOpensTheFollowingLevelOrTheMapAfterTheLast) {
    // Needed for the second Finish below, which completes level 150, the last one.
    prefs.SetInt("Rated", 1);
    OpenPair(Difficulty::Classic6, 149);
    Finish();
    backend.Advance(1.0);
    ASSERT_TRUE(TapObject("Next"));
    backend.Advance(0.1);
    EXPECT_EQ(Game::Level, 150);
    EXPECT_TRUE(Game::Paths.empty()) << "a new level";
    Finish();
    backend.Advance(1.0);
    ASSERT_TRUE(TapObject("Next"));
    backend.Advance(0.1);
    // The number still runs one past the end, so the map opens rather than a level 151.
    EXPECT_EQ(Game::Level, 151);
    EXPECT_TRUE(Opened("map"));
}

TEST_F(Completion, PlayAgainReplaysTheLevelJustFinished) {
    OpenPair(Difficulty::Classic5, 7);
    Finish();
    backend.Advance(1.0);
    ASSERT_TRUE(TapObject("PlayAgain"));
    backend.Advance(0.1);
    // Completion had already moved the number on to 8, so replaying has to step it back.
    EXPECT_EQ(Game::Level, 7);
    EXPECT_TRUE(Game::Paths.empty());
    EXPECT_EQ(Screen().levelLabel->Text(), "7");
}

TEST_F(Completion, TestNextCompletesAndMovesOn) {
    OpenPair(Difficulty::Classic5, 4);
    // Completes without a path drawn and opens level 5 directly, with no tap on Next.
    Screen().TestNext();
    backend.Advance(0.1);
    EXPECT_TRUE(prefs.HasKey("Classic5lvl4"));
    EXPECT_EQ(Game::Level, 5);
    EXPECT_EQ(Screen().levelLabel->Text(), "5");
}

}  // namespace
}  // namespace corvela::testing
