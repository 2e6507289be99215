#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "headless/HeadlessBackend.h"
#include "localads/LocalAdvertising.h"
#include "localads/VideoScreen.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace corvela::backends {
namespace {

using ::testing::ElementsAre;
using Loading = LocalAdvertising::Loading;

// Notes what the game's components hear while a video plays.
class PauseListener : public engine::Component {
  public:
    explicit PauseListener(std::vector<std::string>& journal) : journal_(&journal) {}
    void OnApplicationPause(bool inBackground) override {
        journal_->push_back(inBackground ? "background" : "foreground");
    }
    // Noted to prove that the video screen keeps the back key to itself while it is open.
    void OnBackKey() override { journal_->push_back("back"); }

  private:
    // Points at the fixture's journal, which the listener does not own.
    std::vector<std::string>* journal_;
};

class LocalAdvertisingTest : public ::testing::Test {
  protected:
    LocalAdvertisingTest() : backend(CORVELA_ASSETS_DIR) {
        for (const char* sprite : {"panel", "panel_dark", "button_small", "logo"}) {
            // Set by hand, so the screen's layout does not depend on the pictures in the assets
            // folder.
            backend.Sprites().SetSize(sprite, {80, 80});
        }
        backend.Engine().CreateObject("Game").AddComponent<PauseListener>(journal);
        backend.Frame();
    }

    void Open(LocalAdvertising::Options options) {
        // The new ads are built before the old ones are destroyed, so a test can change the
        // options halfway.
        ads = std::make_unique<LocalAdvertising>(backend.Engine(), options);
    }

    // Asks for a video, noting each answer.
    void Request(std::string npa = "0") {
        platform::AdRequest request;
        request.extras["npa"] = std::move(npa);
        ads->LoadRewardedVideo("unit-7", request,
                               [this](bool loaded) { answers.push_back(loaded); });
    }

    // Leaves one loaded video ready to show. ASSERT_TRUE needs a void function, and a failure
    // leaves this helper only.
    void LoadOne() {
        Open({});
        Request();
        backend.Advance(2);
        ASSERT_TRUE(ads->IsRewardedVideoLoaded());
    }

    engine::GameObject* Screen() { return backend.Engine().Find(VideoScreen::kObjectName); }
    // Needs an open video screen, since neither the screen nor its label is checked for null.
    std::string Countdown() {
        return Screen()->FindChild("VideoCountdown")->GetComponent<ui::Label>()->Text();
    }

    backends::HeadlessBackend backend;
    // Declared after the backend, so it is destroyed first, while the engine it was given still
    // exists.
    std::unique_ptr<LocalAdvertising> ads;
    std::vector<bool> answers;
    std::vector<std::string> journal;
    int rewards = 0;
};

TEST_F(LocalAdvertisingTest, EachWayOfLoadingAnswersAsTold) {
    struct Case {
        Loading loading;
        std::vector<bool> at1s;  // answers one second after the request
        std::vector<bool> at3s;
        std::vector<bool> at30s;
    };
    for (const Case& c :
         {Case{Loading::Normal, {}, {true}, {true}}, Case{Loading::Fails, {}, {false}, {false}},
          Case{Loading::Slow, {}, {}, {true}}, Case{Loading::Never, {}, {}, {}}}) {
        answers.clear();
        // With loading times of 2 s and 20 s, the checks at 1, 3 and 30 s fall before the normal
        // answer, between the two, and after both.
        Open({.loading = c.loading, .loadSeconds = 2, .slowLoadSeconds = 20});
        Request();
        EXPECT_TRUE(answers.empty());  // never inside the call
        backend.Advance(1);
        EXPECT_EQ(answers, c.at1s);
        backend.Advance(2);
        EXPECT_EQ(answers, c.at3s);
        backend.Advance(27);
        EXPECT_EQ(answers, c.at30s);
        // A failed load also answers, so it is the value true, not the answer itself, that goes
        // with a loaded video.
        EXPECT_EQ(ads->IsRewardedVideoLoaded(), c.at30s == std::vector<bool>{true});
    }
}

TEST_F(LocalAdvertisingTest, RequestsAndTheirExtrasAreLogged) {
    Open({});
    Request("1");
    EXPECT_TRUE(backend.Log().Contains("rewarded video: request for 'unit-7' with npa=1"));
    ASSERT_EQ(ads->Requests().size(), 1u);
    EXPECT_EQ(ads->Requests().front().extras.at("npa"), "1");
}

TEST_F(LocalAdvertisingTest, ANewRequestReplacesTheOneWaiting) {
    Open({.loadSeconds = 1});
    Request();
    // The first request would be ready at 1 s. The second, made at 0.5 s, starts its own wait and
    // is ready at 1.5 s.
    backend.Advance(0.5);
    Request();
    backend.Advance(0.7);
    // At 1.2 s the first request has been answered with false and its video has not loaded. At 1.7
    // s the second has answered true.
    EXPECT_EQ(answers, (std::vector<bool>{false}));
    EXPECT_FALSE(ads->IsRewardedVideoLoaded());
    backend.Advance(0.5);
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
}

TEST_F(LocalAdvertisingTest, TheVideoCountsDownRewardsAndSendsTheGameAwayUntilClosed) {
    LoadOne();
    ads->ShowRewardedVideo([this] { ++rewards; });
    // Showing uses the video up, so another one needs a new request.
    EXPECT_FALSE(ads->IsRewardedVideoLoaded());
    ASSERT_NE(Screen(), nullptr);
    EXPECT_TRUE(ads->IsShowing());
    EXPECT_EQ(Countdown(), "Reward in 5 s");
    EXPECT_TRUE(journal.empty());  // not inside the call
    backend.Frame();
    EXPECT_THAT(journal, ElementsAre("background"));

    backend.Advance(2.05);
    // Just under 3 s are left after 2.05 s, and the label shows them as 3.
    EXPECT_EQ(Countdown(), "Reward in 3 s");
    EXPECT_EQ(rewards, 0);
    backend.Advance(3);
    EXPECT_EQ(Countdown(), "Reward earned");
    EXPECT_EQ(rewards, 1);
    backend.Advance(3);
    // The screen stays open after the reward, and further time must not pay it twice.
    EXPECT_EQ(rewards, 1);

    ASSERT_TRUE(backend.Tap("VideoClose"));
    // The close takes effect with a frame, and the screen is gone and the game resumed only after
    // it.
    backend.Frame();
    EXPECT_EQ(Screen(), nullptr);
    EXPECT_FALSE(ads->IsShowing());
    EXPECT_THAT(journal, ElementsAre("background", "foreground"));
}

TEST_F(LocalAdvertisingTest, ClosingEarlyGivesNoRewardOfItsOwn) {
    LoadOne();
    ads->ShowRewardedVideo([this] { ++rewards; });
    backend.Advance(1);
    ASSERT_TRUE(backend.Tap("VideoClose"));
    // Runs well past the five seconds of the video, so a countdown that survived the close would
    // show up as a reward.
    backend.Advance(10);
    EXPECT_EQ(rewards, 0);
    EXPECT_THAT(journal, ElementsAre("background", "foreground"));
}

TEST_F(LocalAdvertisingTest, TheBackKeyClosesTheVideoAndNeverReachesTheGame) {
    LoadOne();
    // An empty reward callback is allowed.
    ads->ShowRewardedVideo({});
    backend.Frame();
    backend.Engine().Back();
    backend.Frame();
    EXPECT_EQ(Screen(), nullptr);
    backend.Engine().Back();
    // The first back key closed the video and left no entry. The second, with no video open,
    // reaches the game.
    EXPECT_THAT(journal, ElementsAre("background", "foreground", "back"));
}

TEST_F(LocalAdvertisingTest, TheVideoStaysThroughASceneChange) {
    LoadOne();
    ads->ShowRewardedVideo({});
    backend.Engine().LoadScene("splash");
    // Gives the scene change time to happen while the video still has seconds to run.
    backend.Advance(0.5);
    EXPECT_NE(Screen(), nullptr);
    EXPECT_TRUE(ads->IsShowing());
}

TEST_F(LocalAdvertisingTest, NothingShowsWithoutALoadedVideo) {
    Open({.loading = Loading::Fails});
    Request();
    backend.Advance(3);
    ads->ShowRewardedVideo([this] { ++rewards; });
    backend.Advance(10);
    EXPECT_EQ(Screen(), nullptr);
    // The game must not be sent to the background when there is nothing to show.
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(rewards, 0);
}

TEST_F(LocalAdvertisingTest, RussianSystemsSeeRussianTexts) {
    // Set before the ads are opened and the screen is built, so its texts are made in this
    // language.
    backend.Host().SetSystemLanguage("ru");
    LoadOne();
    ads->ShowRewardedVideo({});
    EXPECT_EQ(Countdown(), "Награда через 5 с");
    EXPECT_EQ(Screen()->FindChild("VideoCloseLabel")->GetComponent<ui::Label>()->Text(), "Закрыть");
}

}  // namespace
}  // namespace corvela::backends
