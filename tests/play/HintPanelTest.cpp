#include <gtest/gtest.h>

#include "PlayTestSupport.h"
#include "localads/LocalAdvertising.h"
#include "localads/VideoScreen.h"
#include "platform/engine/Engine.h"
#include "platform/ui/PositionTween.h"
#include "platform/ui/Sprite.h"

namespace corvela::testing {
namespace {

// Lends the screens another advertising role for a scope; the fixture's own comes back
// however the test ends.
class LentAdvertising {
  public:
    // Keeps references only. The lent object has to be declared before this one, so that the
    // services stop pointing to it before it is destroyed.
    LentAdvertising(platform::Advertising& lent, platform::Advertising& own) : own_(own) {
        platform::InstalledServices().advertising = &lent;
    }
    ~LentAdvertising() { platform::InstalledServices().advertising = &own_; }
    // A copy would put the fixture's role back when it was destroyed, while the original was still
    // meant to be lending.
    LentAdvertising(const LentAdvertising&) = delete;
    LentAdvertising& operator=(const LentAdvertising&) = delete;

  private:
    platform::Advertising& own_;
};

// The hint panel, the camera icon and the rewarded video as the play screen shows them.
class HintPanel : public PlayScreenTest {
  protected:
    void OpenLevel() {
        // Starts from no hints, so the tests can compare the count with plain totals.
        prefs.SetInt("Hints", 0);
        OpenFile("classic", Difficulty::Classic5);
    }

    // A video ready, as the SDK reports it at the next frame.
    void VideoLoads() {
        // Fails when no request is waiting. A failed ASSERT in a helper ends only the helper, and
        // the calling test goes on.
        ASSERT_TRUE(ads.FinishLoading(true));
        backend.Frame();
    }

    // The checks below compare heights exactly. While a panel slides it counts as neither open nor
    // away, and it has to come to rest on its exact target.
    float PanelHeight(engine::GameObject* panel) { return panel->LocalPosition().y; }
    bool StoreOpen() { return PanelHeight(Screen().StorePanel) == 0; }
    bool StoreAway() { return PanelHeight(Screen().StorePanel) == -1000; }
    bool PopupShown() { return PanelHeight(Screen().HintRewardedPanel) == 20; }
    bool PopupAway() { return PanelHeight(Screen().HintRewardedPanel) == -1000; }
    std::string Camera() { return Screen().VideoReadySprite->SpriteName(); }
    int Hints() { return prefs.GetInt("Hints"); }

    // Opens the panel by its count badge and lets it slide in.
    void OpenStore() {
        // TapObject reports that the tap reached the object, not that anything came of it, so the
        // height is checked after the slide.
        ASSERT_TRUE(TapObject("hintCountBadge"));
        backend.Advance(0.5);
        ASSERT_TRUE(StoreOpen());
    }

    // Counts over everything played so far, so the expected figures are running totals and include
    // the sound of opening the panel.
    int ButtonSounds() {
        const auto clips = PlayedClips();
        return static_cast<int>(std::count(clips.begin(), clips.end(), "sounds/button"));
    }
};

TEST_F(HintPanel, ItsTemplateLoadsWithTheScreensHandlers) {
    EXPECT_EQ(backend.Engine().CheckTemplate("hint_panel"), "");
}

TEST_F(HintPanel, OpensOverTheFogAndClosesAgain) {
    OpenLevel();
    EXPECT_TRUE(StoreAway());
    EXPECT_EQ(Screen().store1->Text(), Localizations::Text("freeHint"));
    OpenStore();
    EXPECT_TRUE(Shown(Screen().FogPanel));
    EXPECT_EQ(ButtonSounds(), 1);

    ASSERT_TRUE(TapObject("CloseStore"));
    backend.Advance(0.5);
    EXPECT_TRUE(StoreAway());
    EXPECT_FALSE(Shown(Screen().FogPanel));
    EXPECT_EQ(ButtonSounds(), 2);
}

// The lock is set only after the panel is open, because the test is about closing it.
TEST_F(HintPanel, StaysOpenWhileAHintPathIsDrawn) {
    OpenLevel();
    OpenStore();
    Game::uiLocked = true;
    ASSERT_TRUE(TapObject("CloseStore"));
    backend.Advance(0.5);
    EXPECT_TRUE(StoreOpen());
    EXPECT_TRUE(Shown(Screen().FogPanel));
    EXPECT_EQ(ButtonSounds(), 1);  // not even the button's sound
}

TEST_F(HintPanel, TheCameraTurnsGreenOnceAVideoIsReady) {
    OpenLevel();
    EXPECT_EQ(Camera(), "camera_gray");
    VideoLoads();
    EXPECT_EQ(Camera(), "camera_green");
}

// Waits longer than the one second a reward takes, so a hint granted by mistake would show up in
// the count.
TEST_F(HintPanel, AFreeHintWithoutAVideoDoesNothing) {
    OpenLevel();
    OpenStore();
    ASSERT_TRUE(TapObject("FreeHint"));
    backend.Advance(1.5);
    EXPECT_EQ(ads.Shows(), 0);
    EXPECT_EQ(ButtonSounds(), 1);
    EXPECT_TRUE(StoreOpen());
    EXPECT_EQ(Hints(), 0);
}

// Seen from the tap: no hint at 0.9 seconds, one at 1.1, and the pop-up at rest by 1.6. Five more
// seconds then show that the reward is not given again.
TEST_F(HintPanel, AWatchedVideoGivesExactlyOneHintASecondLater) {
    OpenLevel();
    VideoLoads();
    OpenStore();
    ASSERT_TRUE(TapObject("FreeHint"));
    EXPECT_EQ(ads.Shows(), 1);
    // Showing the video uses it up, so the camera goes grey at once and not only when the reward
    // arrives.
    EXPECT_EQ(Camera(), "camera_gray");
    EXPECT_EQ(ButtonSounds(), 3);  // the press, then the panel closing
    backend.Advance(0.9);
    EXPECT_EQ(Hints(), 0);
    EXPECT_TRUE(StoreAway());

    backend.Advance(0.2);
    EXPECT_EQ(Hints(), 1);
    EXPECT_EQ(Screen().hintCountLbl->Text(), "1");
    backend.Advance(0.5);
    EXPECT_TRUE(PopupShown());
    EXPECT_TRUE(Shown(Screen().FogPanel));
    backend.Advance(5);
    EXPECT_EQ(Hints(), 1);

    ASSERT_TRUE(TapObject("CloseRewarded"));
    EXPECT_TRUE(PopupAway());  // at once, without sliding
    EXPECT_FALSE(Shown(Screen().FogPanel));
}

TEST_F(HintPanel, ThePopupClosedWhileSlidingInStaysAway) {
    OpenLevel();
    VideoLoads();
    // Calls the handler directly, so the panel need not be opened first.
    Screen().OnGetFreeHint();
    backend.Advance(1.1);
    // At 1.1 seconds the pop-up has just begun to slide. These two checks make sure it is caught
    // on the way, as the test would prove nothing otherwise.
    ASSERT_FALSE(PopupAway());
    ASSERT_FALSE(PopupShown());
    Screen().OnCloseRewarded();
    // A slide that had not been stopped would bring the pop-up back to its shown height within
    // this second.
    backend.Advance(1);
    EXPECT_TRUE(PopupAway());
}

TEST_F(HintPanel, OnlyTheFirstRewardCountsForItsAchievement) {
    OpenLevel();
    VideoLoads();
    Screen().OnGetFreeHint();
    backend.Advance(1.1);
    EXPECT_EQ(prefs.GetInt("Rewarded"), 1);
    EXPECT_TRUE(prefs.HasKey("RewardedAch"));

    // Later rewards leave the achievement alone, even one whose record was lost.
    prefs.DeleteKey("RewardedAch");
    Screen().OnCloseRewarded();
    // Going to the background and back requests the next video; without that VideoLoads would have
    // nothing to finish.
    backend.Engine().SetInBackground(true);
    backend.Engine().SetInBackground(false);
    VideoLoads();
    Screen().OnGetFreeHint();
    backend.Advance(1.1);
    EXPECT_EQ(Hints(), 2);
    EXPECT_FALSE(prefs.HasKey("RewardedAch"));
}

// The lock stops the panel from closing but holds back neither the video nor its reward.
TEST_F(HintPanel, AFreeHintWhileLockedStillPlaysAndThePanelStaysOpen) {
    OpenLevel();
    VideoLoads();
    OpenStore();
    Game::uiLocked = true;
    ASSERT_TRUE(TapObject("FreeHint"));
    EXPECT_EQ(ads.Shows(), 1);
    backend.Advance(1.5);
    EXPECT_TRUE(StoreOpen());
    EXPECT_EQ(Hints(), 1);
}

// Each pass starts a second backend, so the request sent at start-up is made anew under that
// pass's settings. The last case has NPA set without a recorded answer and still expects "0": the
// stored flag counts only together with a consent of 0.
TEST_F(HintPanel, RequestsAskForNonPersonalisedAdvertsAfterANo) {
    struct Case {
        std::optional<int> consented;
        int npa;
        const char* extra;
    };
    for (const Case& c : {Case{std::nullopt, 0, "0"}, Case{1, 0, "0"}, Case{0, 1, "1"},
                          Case{std::nullopt, 1, "0"}}) {
        prefs.DeleteKey("EAAConsented");
        if (c.consented) {
            prefs.SetInt("EAAConsented", *c.consented);
        }
        prefs.SetInt("NPA", c.npa);
        // This static outlives a pass, so it is cleared to keep one case from deciding the next.
        Admob::NPA = false;
        // A new object for each pass keeps the request counts at one and then two. It is declared
        // before the other backend and therefore outlives it.
        backends::ScriptedAdvertising fresh;
        const LentAdvertising lent(fresh, ads);
        backends::HeadlessBackend other(CORVELA_ASSETS_DIR);
        RegisterGameComponents(other.Engine().Registry());
        other.Engine().LoadScene("game");
        other.Frame();
        ASSERT_EQ(fresh.Requests().size(), 1u);
        const backends::ScriptedAdvertising::Request& request = fresh.Requests().front();
        EXPECT_EQ(request.request.extras.at("npa"), c.extra);
        EXPECT_EQ(request.adUnitId, DeploymentSettings(other.Engine()).rewardedAdUnitId);
        // The reload on coming back asks the same.
        other.Engine().SetInBackground(true);
        other.Engine().SetInBackground(false);
        ASSERT_EQ(fresh.Requests().size(), 2u);
        EXPECT_EQ(fresh.Requests().back().request.extras.at("npa"), c.extra);
        // If an analysis is set, it gets up to ten seconds to finish before this pass's backend is
        // destroyed.
        if (Game::Analysis) {
            Game::Analysis->WaitUntilFinished(std::chrono::seconds(10));
        }
    }
}

TEST_F(HintPanel, AFailedLoadStaysGreyUntilTheGameComesBack) {
    OpenLevel();
    ASSERT_TRUE(ads.FinishLoading(false));
    // Two seconds pass without a second request, so a failed load is not retried by time alone.
    backend.Advance(2);
    EXPECT_EQ(Camera(), "camera_gray");
    EXPECT_EQ(ads.Requests().size(), 1u);

    backend.Engine().SetInBackground(true);
    backend.Engine().SetInBackground(false);
    EXPECT_EQ(ads.Requests().size(), 2u);
    VideoLoads();
    EXPECT_EQ(Camera(), "camera_green");

    // With a video waiting, coming back asks for none.
    backend.Engine().SetInBackground(true);
    backend.Engine().SetInBackground(false);
    EXPECT_EQ(ads.Requests().size(), 2u);
}

TEST_F(HintPanel, AnAdvertisingSdkThatFailsLeavesTheGameRunning) {
    // Has to come before OpenLevel, whose request is the one that should fail.
    ads.FailNextRequest();
    OpenLevel();
    EXPECT_EQ(Camera(), "camera_gray");
    // The failed call is not recorded as a request; the log line checked at the end is its only
    // trace.
    EXPECT_TRUE(ads.Requests().empty());
    OpenStore();
    ASSERT_TRUE(TapObject("FreeHint"));
    backend.Advance(1.5);
    EXPECT_EQ(Hints(), 0);
    EXPECT_TRUE(RunLog().Contains("rewarded video request: advertising SDK not available"));
}

TEST_F(HintPanel, TheVideoStateFollowsTheScreenIntoTheNextLevel) {
    OpenLevel();
    VideoLoads();
    OpenFile("classic", Difficulty::Classic5, 3);
    // No load is finished after the second OpenFile, so green means that the video already waiting
    // was carried over.
    EXPECT_EQ(Camera(), "camera_green");
    EXPECT_EQ(ads.Requests().size(), 1u);  // the reloaded scene's services stepped aside
}

// The whole round with the stand-in the desktop ships: the video's return to the foreground
// is what fetches the next one.
TEST_F(HintPanel, TheStandInVideoGivesAHintAndTheNextVideoLoadsOnTheReturn) {
    // A load of one second and a video of three keep the steps apart: the hint comes while the
    // video still plays, and the close button is used only after its end.
    backends::LocalAdvertising standIn(backend.Engine(), {.loadSeconds = 1, .videoSeconds = 3});
    const LentAdvertising lent(standIn, ads);
    OpenLevel();
    EXPECT_EQ(Camera(), "camera_gray");
    backend.Advance(1.1);
    EXPECT_EQ(Camera(), "camera_green");

    OpenStore();
    ASSERT_TRUE(TapObject("FreeHint"));
    EXPECT_TRUE(standIn.IsShowing());
    EXPECT_EQ(Camera(), "camera_gray");
    backend.Advance(1.1);
    EXPECT_EQ(Hints(), 1);
    EXPECT_EQ(Screen().hintCountLbl->Text(), "1");
    EXPECT_EQ(standIn.Requests().size(), 1u);  // nothing asked while the video plays

    // Together with the 1.1 seconds before, this passes the end of the three-second video.
    backend.Advance(3);
    ASSERT_TRUE(TapObject("VideoClose"));
    EXPECT_FALSE(standIn.IsShowing());
    ASSERT_EQ(standIn.Requests().size(), 2u);
    EXPECT_EQ(standIn.Requests().back().extras.at("npa"), "0");
    backend.Advance(1.1);
    EXPECT_EQ(Camera(), "camera_green");
    EXPECT_TRUE(PopupShown());
    ASSERT_TRUE(TapObject("CloseRewarded"));
    EXPECT_EQ(Hints(), 1);
}

// The stand-in as shipped tells the truth: its countdown ends when the hint is granted, the
// reward pop-up waits until the video has closed, and its bar shows on its dark frame.
TEST_F(HintPanel, TheStandInVideoSaysWhenTheRewardComesAndThePopUpWaitsForItsClose) {
    backends::LocalAdvertising standIn(
        backend.Engine(),
        {.loadSeconds = 1,
         .videoSeconds = DeploymentSettings(backend.Engine()).rewardedVideoStandIn.videoSeconds});
    const LentAdvertising lent(standIn, ads);
    OpenLevel();
    backend.Advance(1.1);
    OpenStore();
    ASSERT_TRUE(TapObject("FreeHint"));
    ASSERT_TRUE(standIn.IsShowing());
    // Both lambdas look their object up again at each call, so nothing is held from before the
    // video opened or after it closes.
    const auto countdown = [&] {
        return backend.Engine().Find("VideoCountdown")->GetComponent<ui::Label>()->Text();
    };
    const auto bar = [&] {
        return backend.Engine().Find("VideoProgress")->GetComponent<ui::Sprite>();
    };
    // Goes frame by frame, because the hint and the text have to change in the same frame; a check
    // at the end alone would miss a gap between them. The limit of 180 frames ends the loop if no
    // reward ever comes.
    for (int frame = 0; frame < 180 && standIn.IsShowing(); ++frame) {
        backend.Frame();
        const bool granted = Hints() == 1;
        const bool saysEarned = countdown() == "Reward earned";
        ASSERT_EQ(granted, saysEarned) << "at frame " << frame << ": " << countdown();
        EXPECT_TRUE(PopupAway()) << "the pop-up slides in under the video at frame " << frame;
        if (granted) {
            break;
        }
    }
    // The loop can also end by its limit or because the video closed, so the grant is confirmed
    // here.
    ASSERT_EQ(Hints(), 1);
    EXPECT_GT(bar()->Width(), 300) << "the bar is full when the reward is granted";
    // Amber, drawn from a white sprite: bright on the frame.
    const engine::Color colour = bar()->GetColor();
    EXPECT_GT(colour.r + colour.g + colour.b, 1.5f);
    EXPECT_EQ(bar()->SpriteName(), "bar");

    // Half a second after the grant the video is still open, and the pop-up must not have arrived
    // underneath it.
    backend.Advance(0.5);
    EXPECT_FALSE(PopupShown());
    ASSERT_TRUE(TapObject("VideoClose"));
    backend.Advance(0.6);
    EXPECT_TRUE(PopupShown()) << "the pop-up comes once the video has closed";
}

}  // namespace
}  // namespace corvela::testing
