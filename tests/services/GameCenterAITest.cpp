/*
 * Runs the achievement and score code against local game services wrapped in a recorder, and
 * checks three places: what was sent, what the service accepted and what the game stored. Each
 * test starts a controller with a chosen online flag, calls the static methods of GameCenterAI,
 * then advances frames so that completions arrive before the stored state is read. Starting
 * another controller within a test stands for the next launch: preferences survive it, so an
 * achievement left unconfirmed by one start is found and reported by the next.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "RecordingGameServices.h"
#include "ServiceTestSupport.h"
#include "localgames/LocalGamesScreen.h"

namespace corvela::testing {
namespace {

using backends::LocalGamesCall;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The stored value of an achievement moves one way: absent, then 1 when it is reached, then 2 when
// the service confirms it. A report that is not sent or that fails leaves it at 1, and a later
// start picks it up.
class GameCenterAITest : public ServicesTest {
  protected:
    GameCenterAITest() : recorder(*games) {
        // The pointer has to be set before Install() runs. A test that swaps the services, as the
        // one with a null pointer does, must call Install() again.
        services = &recorder;
        Install();
    }

    // A start of the controller, with the online flag decided beforehand, up to the end of
    // the late reports' completions.
    void StartController(bool online) {
        OnlineState::InternetChecked = true;
        OnlineState::Internet = online;
        // The previous controller goes first, so a repeated call replaces it and does not run two
        // side by side.
        if (controller != nullptr) {
            Engine().Destroy(*controller);
        }
        controller = &Engine().CreateObject("GameCenterAI");
        controller->AddComponent<GameCenterAI>();
        Settle();
    }
    // Reports complete on a later frame, not inside the call that sends them. One frame confirms a
    // single report; three leave room for a start that signs in and then sends late reports.
    void Settle() { backend.Advance(3 * backends::HeadlessBackend::kFrame); }

    // Counts whole lines that are equal to the text, so a longer line that merely contains it is
    // not counted.
    int LogCount(std::string_view line) {
        const auto lines = backend.Log().Lines();
        return static_cast<int>(std::count(lines.begin(), lines.end(), line));
    }
    // The state the game stored for an achievement: 0 for absent.
    int Stored(std::string_view key) { return prefs.HasKey(key) ? prefs.GetInt(key) : 0; }

    RecordingGameServices recorder;
    // The controller started last, or null before the first start. A test that destroys it must
    // also reset this, or the next StartController would destroy it a second time.
    engine::GameObject* controller = nullptr;
};

TEST_F(GameCenterAITest, OnlineAndSignedInAnAchievementIsRecordedThenConfirmed) {
    StartController(true);
    ASSERT_TRUE(games->IsSignedIn());
    GameCenterAI::CheckAchievement("Stars200", 250, 250, IdOf("Stars200"));
    // No frame has run yet, so the completion is still pending: the report is already with the
    // recorder, while the stored value is 1 and nothing is logged.
    EXPECT_EQ(Stored("Stars200"), 1) << "recorded at once, confirmed later";
    EXPECT_THAT(recorder.reported, ElementsAre(IdOf("Stars200")));
    EXPECT_EQ(LogCount("Ach unlocked!"), 0);

    backend.Frame();
    EXPECT_EQ(Stored("Stars200"), 2);
    EXPECT_EQ(LogCount("Ach unlocked!"), 1);
    EXPECT_TRUE(games->IsUnlocked(IdOf("Stars200")));
}

// CheckAchievement takes either a number or the name of a stored counter. Both compare with "at
// least": 249 of 250 and 9 of 10 do nothing, while exactly 10 of 10 and 3100 of 3000 are due.
TEST_F(GameCenterAITest, GoalAndCounterFormsAreDueAtTheirThresholdNotBelow) {
    StartController(true);
    GameCenterAI::CheckAchievement("Stars200", 249, 250, IdOf("Stars200"));
    prefs.SetInt("HintsUsed", 9);
    GameCenterAI::CheckAchievement("Hints10", "HintsUsed", 10, IdOf("Hints10"));
    GameCenterAI::CheckAchievement("FanAch", "LastVisitCount", 5, IdOf("FanAch"));  // absent: 0
    Settle();
    EXPECT_EQ(Stored("Stars200"), 0);
    EXPECT_EQ(Stored("Hints10"), 0);
    EXPECT_EQ(Stored("FanAch"), 0);
    EXPECT_THAT(recorder.reported, IsEmpty());

    prefs.SetInt("HintsUsed", 10);
    GameCenterAI::CheckAchievement("Hints10", "HintsUsed", 10, IdOf("Hints10"));
    GameCenterAI::CheckAchievement("Stars3000", 3100, 3000, IdOf("Stars3000"));
    Settle();
    EXPECT_EQ(Stored("Hints10"), 2);
    EXPECT_EQ(Stored("Stars3000"), 2);
}

// Any stored value stops a new report, even though the counter has reached its goal. A stored 1 is
// therefore not retried by playing on; the late reports at sign-in do that. The controller starts
// before the values are set, so its late reports cannot touch them.
TEST_F(GameCenterAITest, ASecondCheckOfARecordedAchievementSendsNothing) {
    StartController(true);
    for (int stored : {1, 2}) {
        SCOPED_TRACE(stored);
        prefs.SetInt("TutAch", stored);
        prefs.SetInt("Tutorialed", 1);
        recorder.reported.clear();
        GameCenterAI::CheckAchievement("TutAch", "Tutorialed", 1, IdOf("TutAch"));
        Settle();
        EXPECT_THAT(recorder.reported, IsEmpty());
        EXPECT_EQ(Stored("TutAch"), stored);
    }
}

TEST_F(GameCenterAITest, ReachedOfflineItStaysRecordedUntilTheNextSignIn) {
    StartController(false);
    // Being offline does not prevent the sign-in here, so the online flag alone is what holds the
    // report back.
    ASSERT_TRUE(games->IsSignedIn());
    GameCenterAI::CheckAchievement("Stars50", 60, 50, IdOf("Stars50"));
    Settle();
    EXPECT_EQ(Stored("Stars50"), 1);
    EXPECT_THAT(recorder.reported, IsEmpty());

    StartController(false);  // the next start: late reports ignore the online flag
    EXPECT_THAT(recorder.reported, ElementsAre(IdOf("Stars50")));
    EXPECT_EQ(Stored("Stars50"), 2);
    EXPECT_EQ(LogCount("Ach unlocked!"), 1);
}

TEST_F(GameCenterAITest, ReachedSignedOutItIsReportedAtTheFirstSignInThatWorks) {
    games->SetFailing(LocalGamesCall::SignIn, true);
    StartController(true);
    ASSERT_FALSE(games->IsSignedIn());
    GameCenterAI::CheckAchievement("Stars100", 100, 100, IdOf("Stars100"));
    Settle();
    EXPECT_EQ(Stored("Stars100"), 1);
    EXPECT_THAT(recorder.reported, IsEmpty());

    // The stored 1 is the only trace of the achievement that carries over; this start signs in,
    // finds it and brings it to 2.
    games->SetFailing(LocalGamesCall::SignIn, false);
    StartController(true);
    EXPECT_EQ(Stored("Stars100"), 2);
    EXPECT_TRUE(games->IsUnlocked(IdOf("Stars100")));
}

TEST_F(GameCenterAITest, AFailedReportStaysRecordedAndIsRetriedAtEverySignIn) {
    StartController(true);
    games->SetFailing(LocalGamesCall::ReportAchievement, true);
    prefs.SetInt("CreditsSeen", 1);
    GameCenterAI::CheckAchievement("CreditsAch", "CreditsSeen", 1, IdOf("CreditsAch"));
    Settle();
    EXPECT_EQ(Stored("CreditsAch"), 1);
    EXPECT_EQ(LogCount("Ach Fail!"), 1);

    StartController(true);  // the late report fails too, and says nothing
    EXPECT_EQ(Stored("CreditsAch"), 1);
    EXPECT_EQ(LogCount("Ach Fail!"), 1);
    // The recorder counts attempts, not successes: one from the direct check and one from the late
    // report, both failed.
    EXPECT_EQ(recorder.reported.size(), 2u);

    games->SetFailing(LocalGamesCall::ReportAchievement, false);
    StartController(true);
    EXPECT_EQ(Stored("CreditsAch"), 2);
    EXPECT_EQ(LogCount("Ach unlocked!"), 1);
}

// Late reports follow kAchievementKeys, and only keys stored as exactly 1 are sent.
TEST_F(GameCenterAITest, SignInReportsTheRecordedOnesInTheirFixedOrder) {
    // Everything recorded but unconfirmed, stored in reverse to show the order is not the
    // store's; one confirmed and one never reached are skipped.
    for (auto key = kAchievementKeys.rbegin(); key != kAchievementKeys.rend(); ++key) {
        prefs.SetInt(*key, 1);
    }
    prefs.SetInt("Stars500", 2);
    prefs.DeleteKey("Hints30");
    StartController(false);

    std::vector<std::string> expected;
    for (std::string_view key : kAchievementKeys) {
        if (key != "Stars500" && key != "Hints30") {
            expected.push_back(IdOf(key));
        }
    }
    // Compares the whole sequence, so a missing, extra or swapped report fails the test.
    EXPECT_EQ(recorder.reported, expected);
    EXPECT_EQ(expected.front(), IdOf("TutAch"));
    EXPECT_EQ(expected.back(), IdOf("Greedy8MasterAch"));
    EXPECT_EQ(Stored("Greedy8MasterAch"), 2);
    EXPECT_EQ(Stored("Hints30"), 0);
}

// The cap itself is excluded: 4000 is dropped before it reaches the services, and 3999 is the
// highest score that passes.
TEST_F(GameCenterAITest, ScoresBelowTheCapReachTheLeaderboard) {
    StartController(true);
    GameCenterAI::onSubmitScore(4000);
    Settle();
    EXPECT_THAT(recorder.scores, IsEmpty());
    EXPECT_EQ(games->BestScore(kBoardId), std::nullopt);

    GameCenterAI::onSubmitScore(3999);
    Settle();
    EXPECT_THAT(recorder.scores, ElementsAre(3999));
    EXPECT_EQ(games->BestScore(kBoardId), 3999);
}

TEST_F(GameCenterAITest, NothingIsSubmittedSignedOut) {
    games->SetFailing(LocalGamesCall::SignIn, true);
    StartController(true);
    GameCenterAI::onSubmitScore(120);
    Settle();
    EXPECT_THAT(recorder.scores, IsEmpty());
}

TEST_F(GameCenterAITest, TheServiceScreensOpenOnTheirIdentifiers) {
    StartController(true);
    GameCenterAI::onShowLeaderBoard();
    EXPECT_TRUE(backends::LocalGamesScreen::IsShown(Engine()));
    // If the leaderboard stayed open, the next IsShown would hold even when onShowAchivments
    // opened nothing.
    Engine().Destroy(*Engine().Find(backends::LocalGamesScreen::kObjectName));
    GameCenterAI::onShowAchivments();
    EXPECT_TRUE(backends::LocalGamesScreen::IsShown(Engine()));
    EXPECT_EQ(GameCenterAI::leaderboardId, kBoardId);
    EXPECT_EQ(GameCenterAI::AchievementId("Stars200"), IdOf("Stars200"));
}

// With no services the calls must return quietly. The achievement stops at 1, since nothing can
// confirm it, and so stays due for a later sign-in.
TEST_F(GameCenterAITest, WithoutGameServicesAchievementsAreStillRecorded) {
    services = nullptr;
    Install();
    StartController(true);
    GameCenterAI::CheckAchievement("SharedAch", 1, 1, IdOf("SharedAch"));
    GameCenterAI::onSubmitScore(10);
    GameCenterAI::onShowAchivments();
    Settle();
    EXPECT_EQ(Stored("SharedAch"), 1);
}

TEST_F(GameCenterAITest, TheInstanceIsTheStartedControllerUntilItGoes) {
    StartController(true);
    EXPECT_EQ(GameCenterAI::instance, controller->GetComponent<GameCenterAI>());
    Engine().Destroy(*controller);
    controller = nullptr;
    // The instance is checked only after a frame has run, so the test does not require it to be
    // cleared inside Destroy itself.
    backend.Frame();
    EXPECT_EQ(GameCenterAI::instance, nullptr);
}

}  // namespace
}  // namespace corvela::testing
