/*
 * Runs the hint panel through one rewarded video on the map and on the level list: the ad loads,
 * the panel opens, the reward arrives and the pop-up closes. The panel is reached through
 * HintPanelScreen on both screens, and only the hint label is looked up separately.
 */
#include <gtest/gtest.h>

#include <string>

#include "ScreenTestSupport.h"
#include "platform/ui/Sprite.h"
#include "services/Admob.h"
#include "shell/ScreenFrame.h"

namespace corvela::testing {
namespace {

// The hint panel as both selection screens carry it.
class SelectionHintPanel : public ScreenTest, public ::testing::WithParamInterface<const char*> {
  protected:
    HintPanelScreen& Panel() {
        HintPanelScreen* screen = HintPanelScreen::Current();
        EXPECT_NE(screen, nullptr);
        return *screen;
    }
    ui::Label* HintLabel() {
        return std::string(GetParam()) == scenes::kMap ? TheMap().hintLabel : TheLevels().hintLabel;
    }
    float Height(engine::GameObject* panel) { return panel->LocalPosition().y; }
};

TEST_P(SelectionHintPanel, AFreeHintIsGrantedAndCounted) {
    Enter(GetParam());
    ASSERT_EQ(SceneName(), GetParam());
    EXPECT_EQ(Text(HintLabel()), "0") << "the start shows the stored number as it is";
    EXPECT_EQ(Text(Panel().store1), "+1 hint for free");
    EXPECT_EQ(Panel().VideoReadySprite->SpriteName(), "camera_gray");
    ASSERT_TRUE(ads.FinishLoading(true));
    // The camera icon turns green in the frame after the ad has loaded.
    backend.Frame();
    EXPECT_EQ(Panel().VideoReadySprite->SpriteName(), "camera_green");

    Choose("HintButton");
    EXPECT_TRUE(Shown(Panel().FogPanel));
    EXPECT_EQ(Height(Panel().StorePanel), 0);
    Choose("FreeHint");
    // The reward comes only after this delay, so the stored hint is read afterwards.
    backend.Advance(Admob::kRewardDelay);
    EXPECT_EQ(prefs.GetInt("Hints"), 1);
    EXPECT_EQ(Text(HintLabel()), "1");
    EXPECT_EQ(Height(Panel().HintRewardedPanel), 20) << "the reward pop-up is open";
    Choose("CloseRewarded");
    EXPECT_FALSE(Shown(Panel().FogPanel));

    // The same stored 0 that the start shows as "0" becomes "+" once UpdateHintsCount writes the
    // label.
    prefs.SetInt("Hints", 0);
    Panel().UpdateHintsCount();
    EXPECT_EQ(Text(HintLabel()), "+");
}

INSTANTIATE_TEST_SUITE_P(Screens, SelectionHintPanel, ::testing::Values("map", "levels"));

}  // namespace
}  // namespace corvela::testing
