/*
 * Checks the local game services: signing in, achievements, scores, and the screens that list
 * them. Calls go to the services, which keep progress in a preferences store and answer through
 * completions that run in a later frame, so tests run a frame before reading the answers. The
 * screens are ordinary engine objects, found by name and closed by touch. The fixture uses a store
 * in memory, and one test uses a database file to show that the state outlives the object.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "../ScratchDirectory.h"
#include "fake/MemoryPreferences.h"
#include "headless/HeadlessBackend.h"
#include "localgames/LocalGameServices.h"
#include "localgames/LocalGamesScreen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Collider.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "sqlite/SqlitePreferences.h"

namespace corvela::backends {
namespace {

using ::testing::ElementsAre;

// Ids come first and titles second. The screens show the titles, while reports use the ids, and an
// id that is not listed here makes a report fail.
LocalGamesCatalog Catalog() {
    return {{{"ach.first", "First"}, {"ach.second", "Second"}, {"ach.third", "Third"}},
            {{"board.stars", "Stars"}}};
}

class LocalGameServicesTest : public ::testing::Test {
  protected:
    LocalGameServicesTest() : backend(CORVELA_ASSETS_DIR) {
        for (const char* sprite : {"panel", "panel_dark", "button_small", "star", "lock"}) {
            // Set by hand, so the screens can be laid out without reading sizes from the assets
            // folder.
            backend.Sprites().SetSize(sprite, {80, 80});
        }
        Open();
    }

    void Open(const LocalGamesOptions& options = {}) {
        // The store is kept, so reopening changes the options but not the saved progress. A test
        // that wants a clean account must empty the store first.
        games = std::make_unique<LocalGameServices>(backend.Engine(), store, Catalog(), options);
    }
    void SignIn() {
        games->SignIn({});
        // The sign-in is completed by a frame; without it the check below would come too early.
        backend.Frame();
        ASSERT_TRUE(games->IsSignedIn());
    }
    // A completion that writes down every answer it gets.
    platform::GameServices::Completion Into(std::vector<bool>& answers) {
        return [&answers](bool succeeded) { answers.push_back(succeeded); };
    }
    // Clears the whole world, the game's objects included. The frame completes the removal, so a
    // screen opened earlier is not taken for one opened later.
    void CloseEverything() {
        for (const auto& root : backend.Engine().GetWorld().Roots()) {
            backend.Engine().Destroy(*root);
        }
        backend.Frame();
    }
    std::string LabelText(std::string_view object) {
        return backend.Engine().Find(object)->GetComponent<ui::Label>()->Text();
    }

    HeadlessBackend backend;
    MemoryPreferences store;
    // Declared last and so destroyed first, while the store and the engine it works with still
    // exist.
    std::unique_ptr<LocalGameServices> games;
};

TEST_F(LocalGameServicesTest, ACompletionNeverRunsInsideItsCallButOnceInTheNextFrame) {
    // Each case wraps a call with its own arguments, so one loop can check the timing of them all.
    // The unknown achievement is there because a failure must wait for the frame as well.
    const struct {
        const char* name;
        std::function<void(LocalGameServices&, platform::GameServices::Completion)> call;
    } cases[] = {
        {"sign-in", [](auto& g, auto done) { g.SignIn(std::move(done)); }},
        {"achievement",
         [](auto& g, auto done) {
             g.ReportAchievementProgress("ach.first", 100, std::move(done));
         }},
        {"unknown achievement",
         [](auto& g, auto done) { g.ReportAchievementProgress("ach.none", 100, std::move(done)); }},
        {"score", [](auto& g, auto done) { g.ReportScore(12, "board.stars", std::move(done)); }},
    };
    // Signed in first, so the reports take their normal path. The sign-in case therefore also
    // covers signing in a second time.
    SignIn();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<bool> answers;
        c.call(*games, Into(answers));
        EXPECT_TRUE(answers.empty());
        backend.Frame();
        EXPECT_EQ(answers.size(), 1u);
        // More frames pass to catch a completion that would run twice.
        backend.Advance(0.5);
        EXPECT_EQ(answers.size(), 1u);
    }
}

TEST_F(LocalGameServicesTest, ASettingMakesEverySignInFail) {
    Open({.playerName = "Kim", .signInFails = true});
    std::vector<bool> answers;
    games->SignIn(Into(answers));
    backend.Advance(0.1);
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_FALSE(games->IsSignedIn());

    games->ReportAchievementProgress("ach.first", 100, Into(answers));
    // Has no completion to report a failure, so being signed out shows only in the missing screen.
    games->ShowAchievements();
    backend.Frame();
    EXPECT_THAT(answers, ElementsAre(false, false)) << "signed out, reports fail";
    EXPECT_FALSE(games->IsUnlocked("ach.first"));
    EXPECT_FALSE(LocalGamesScreen::IsShown(backend.Engine()));
}

TEST_F(LocalGameServicesTest, EachCallFailsByItsOwnSwitch) {
    const LocalGamesCall calls[] = {LocalGamesCall::SignIn, LocalGamesCall::ReportAchievement,
                                    LocalGamesCall::ReportScore, LocalGamesCall::ShowLeaderboard,
                                    LocalGamesCall::ShowAchievements};
    for (LocalGamesCall failing : calls) {
        SCOPED_TRACE(static_cast<int>(failing));
        // Emptied before the services are reopened, or the achievement and score saved in an
        // earlier round would still be there when their report fails.
        store = {};
        Open();
        games->SetFailing(failing, true);
        std::vector<bool> signIn, achievement, score;
        games->SignIn(Into(signIn));
        backend.Frame();
        games->ReportAchievementProgress("ach.first", 100, Into(achievement));
        games->ReportScore(40, "board.stars", Into(score));
        backend.Frame();
        games->ShowAchievements();
        // Read before the world is cleared, and without a frame between, because the screen is
        // there as soon as the call returns.
        const bool achievementsShown = LocalGamesScreen::IsShown(backend.Engine());
        CloseEverything();
        games->ShowLeaderboard("board.stars");
        const bool leaderboardShown = LocalGamesScreen::IsShown(backend.Engine());
        CloseEverything();

        // Every other call needs a sign-in, so this one switch turns off all the results below.
        // Any other switch turns off just its own: with ReportScore failing, the achievement is
        // unlocked and both screens open, but the score answers false.
        const bool signedIn = failing != LocalGamesCall::SignIn;
        EXPECT_THAT(signIn, ElementsAre(signedIn));
        EXPECT_THAT(achievement,
                    ElementsAre(signedIn && failing != LocalGamesCall::ReportAchievement));
        // The saved state must agree with the answer, so a failed report leaves nothing behind.
        EXPECT_EQ(games->IsUnlocked("ach.first"), achievement.front());
        EXPECT_THAT(score, ElementsAre(signedIn && failing != LocalGamesCall::ReportScore));
        // No score at all is different from a score of zero, hence the check for a value.
        EXPECT_EQ(games->BestScore("board.stars").has_value(), score.front());
        EXPECT_EQ(achievementsShown, signedIn && failing != LocalGamesCall::ShowAchievements);
        EXPECT_EQ(leaderboardShown, signedIn && failing != LocalGamesCall::ShowLeaderboard);
    }
}

TEST_F(LocalGameServicesTest, ProgressAndScoresOnlyGoUp) {
    SignIn();
    games->ReportAchievementProgress("ach.second", 40, {});
    games->ReportAchievementProgress("ach.second", 20, {});
    games->ReportScore(300, "board.stars", {});
    games->ReportScore(-5, "board.stars", {});
    backend.Frame();
    // The later report of 20 does not lower the 40, and 40 is short of the 100 that unlocks. In
    // the same way -5 leaves the score at 300.
    EXPECT_EQ(games->Progress("ach.second"), 40);
    EXPECT_FALSE(games->IsUnlocked("ach.second"));
    EXPECT_EQ(games->BestScore("board.stars"), 300);

    std::vector<bool> answers;
    // The catalog has no such leaderboard, so the report is answered with false.
    games->ReportScore(10, "board.other", Into(answers));
    backend.Frame();
    EXPECT_THAT(answers, ElementsAre(false));
}

TEST_F(LocalGameServicesTest, AchievementsAndTheBestScoreAreKeptAcrossAReopen) {
    // Declared before the database objects, so the folder is removed only after the file in it has
    // been closed.
    test_support::ScratchDirectory folder;
    {
        // The inner block closes the account and its file, so what is read afterwards must come
        // from the disk and not from memory.
        SqlitePreferences file(folder / "localgames.db", backend.Log());
        LocalGameServices account(backend.Engine(), file, Catalog());
        account.SignIn({});
        backend.Frame();
        account.ReportAchievementProgress("ach.third", 100, {});
        account.ReportScore(120, "board.stars", {});
        backend.Frame();
        // Lower than the saved 120, so it must not replace it in the file either.
        account.ReportScore(90, "board.stars", {});
        backend.Frame();
    }
    SqlitePreferences file(folder / "localgames.db", backend.Log());
    LocalGameServices account(backend.Engine(), file, Catalog());
    // Saved progress can be read without signing in again.
    EXPECT_TRUE(account.IsUnlocked("ach.third"));
    EXPECT_FALSE(account.IsUnlocked("ach.first"));
    EXPECT_EQ(account.BestScore("board.stars"), 120);
}

TEST_F(LocalGameServicesTest, CompletionsOfAnAccountThatIsGoneAreDropped) {
    std::vector<bool> answers;
    games->SignIn(Into(answers));
    // The completion is already waiting for the next frame. Dropping it matters because the
    // caller's objects may be gone together with the account.
    games.reset();
    backend.Frame();
    EXPECT_TRUE(answers.empty());
}

TEST_F(LocalGameServicesTest, TheAchievementScreenListsEveryAchievementWithItsState) {
    SignIn();
    games->ReportAchievementProgress("ach.second", 100, {});
    backend.Frame();
    games->ShowAchievements();

    EXPECT_EQ(LabelText("GamesTitle"), "Achievements");
    const char* names[] = {"First", "Second", "Third"};
    // Rows are numbered from 1 in the order of the catalog, hence the row - 1 for the names. Only
    // the second achievement was reported, so row 2 has the star and the others the lock.
    for (int row = 1; row <= 3; ++row) {
        engine::GameObject* object = backend.Engine().Find("GamesRow" + std::to_string(row));
        ASSERT_NE(object, nullptr) << row;
        EXPECT_TRUE(object->ActiveInHierarchy());
        EXPECT_EQ(object->FindChild("GamesRowName")->GetComponent<ui::Label>()->Text(),
                  names[row - 1]);
        EXPECT_EQ(object->FindChild("GamesRowMark")->GetComponent<ui::Sprite>()->SpriteName(),
                  row == 2 ? "star" : "lock");
    }
    // One row for each achievement and no empty ones after them.
    EXPECT_EQ(backend.Engine().Find("GamesRow4"), nullptr);
}

TEST_F(LocalGameServicesTest, TheLeaderboardScreenShowsThePlayersBestScore) {
    Open({.playerName = "Kim"});
    SignIn();
    games->ShowLeaderboard("board.stars");
    EXPECT_EQ(LabelText("GamesTitle"), "Stars");
    EXPECT_EQ(LabelText("GamesRowName"), "Kim");
    // A dash stands for no score yet, so it cannot be mistaken for a score of zero.
    EXPECT_EQ(LabelText("GamesRowValue"), "-");

    games->ReportScore(77, "board.stars", {});
    backend.Frame();
    // Shown again while the first screen is still open. The frame after it lets the old screen go,
    // so the lookup finds the new value.
    games->ShowLeaderboard("board.stars");
    backend.Frame();
    EXPECT_EQ(LabelText("GamesRowValue"), "77");
    int screens = 0;
    // Walks the world and counts by name, because Find gives a single object and would not reveal
    // a second screen.
    backend.Engine().GetWorld().Walk([&](const engine::GameObject& object) {
        screens += object.Name() == LocalGamesScreen::kObjectName ? 1 : 0;
        return true;
    });
    EXPECT_EQ(screens, 1) << "a second screen replaces the first";
}

TEST_F(LocalGameServicesTest, TheScreenTakesTheTouchesUntilItIsClosed) {
    int clicks = 0;
    engine::GameObject& gameButton = backend.Engine().CreateObject("PlayButton");
    gameButton.SetLocalPosition({0, -200, 0});
    gameButton.AddComponent<ui::Sprite>().SetSpriteName("panel");
    gameButton.AddComponent<ui::Collider>();
    gameButton.AddComponent<ui::Button>().Clicked().Bind([&clicks] { ++clicks; });
    SignIn();

    games->ShowAchievements();
    backend.Frame();
    // Tap succeeds because the object exists, even though the screen above it takes the touch. The
    // click count is what tells whether the button was reached.
    ASSERT_TRUE(backend.Tap("PlayButton"));
    backend.Frame();
    EXPECT_EQ(clicks, 0);

    ASSERT_TRUE(backend.Tap("GamesClose"));
    // The screen goes away with this frame, and only then can the game's button be touched again.
    backend.Frame();
    EXPECT_FALSE(LocalGamesScreen::IsShown(backend.Engine()));
    ASSERT_TRUE(backend.Tap("PlayButton"));
    // One click in total: the first tap was swallowed by the screen and is not delivered late.
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace corvela::backends
