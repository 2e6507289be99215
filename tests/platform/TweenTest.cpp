/*
 * Plays alpha, position and scale tweens on the simulated clock and checks the values they set and
 * when they report their end. The fixture's fade starts disabled and appends the time to finishes
 * at the end of a play, so the length of that list counts completed plays. PlayForward and
 * PlayReverse start the fade, whereas tweens added inside a test play by themselves once enabled.
 */
#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "platform/ui/AlphaTween.h"
#include "platform/ui/Panel.h"
#include "platform/ui/PositionTween.h"
#include "platform/ui/ScaleTween.h"
#include "platform/ui/Sprite.h"

namespace corvela::testing {
namespace {

using engine::GameObject;
using engine::Vec3;

// A main panel with its fade, as every screen has one.
class TweenTest : public EngineTest {
  protected:
    // Members are initialised in the order of their declaration, so panelObject must come first:
    // the other two are components added to it.
    TweenTest()
        : panelObject(Make("MainPanel")),
          panel(panelObject.AddComponent<ui::Panel>()),
          fade(panelObject.AddComponent<ui::AlphaTween>()) {
        fade.SetDuration(1);
        // Has to come before the frame below, or the fade would begin to play by itself.
        fade.SetEnabled(false);
        fade.Finished().Bind([this] { finishes.push_back(Engine().GetTime().now); });
        backend.Frame();
    }

    double Now() { return Engine().GetTime().now; }

    GameObject& panelObject;
    ui::Panel& panel;
    ui::AlphaTween& fade;
    std::vector<double> finishes;
};

TEST_F(TweenTest, PlaysForwardOverItsDurationAndFinishesOnce) {
    const double start = Now();
    fade.PlayForward();
    EXPECT_TRUE(fade.IsPlaying());
    backend.Advance(0.5);
    EXPECT_NEAR(panel.Alpha(), 0.5, 1e-4);
    EXPECT_TRUE(finishes.empty());

    backend.Advance(0.5);
    EXPECT_FLOAT_EQ(panel.Alpha(), 1);
    ASSERT_EQ(finishes.size(), 1u);
    EXPECT_NEAR(finishes[0] - start, 1.0, 1e-9);
    EXPECT_FALSE(fade.IsPlaying());

    backend.Advance(1);
    EXPECT_EQ(finishes.size(), 1u);
}

TEST_F(TweenTest, ReverseFromMidWayGoesBackFromWhereItStands) {
    fade.PlayForward();
    backend.Advance(0.6);
    fade.PlayReverse();
    const double turn = Now();
    // Going back 0.3 s from 0.6 leaves 0.3. The play then ends 0.6 s after the turn, not after the
    // full second, because only the part already covered is undone.
    backend.Advance(0.3);
    EXPECT_NEAR(panel.Alpha(), 0.3, 1e-4);
    EXPECT_TRUE(finishes.empty());
    backend.Advance(0.3);
    EXPECT_FLOAT_EQ(panel.Alpha(), 0);
    ASSERT_EQ(finishes.size(), 1u);  // the end of the reverse play, not the forward one
    EXPECT_NEAR(finishes[0] - turn, 0.6, 1e-9);
}

TEST_F(TweenTest, EachPlayThatReachesItsEndFinishesAgainInEitherDirection) {
    fade.PlayForward();
    backend.Advance(1);
    fade.PlayReverse();
    backend.Advance(1);
    fade.PlayReverse();  // already at the start: ends at the next frame
    backend.Frame();
    EXPECT_EQ(finishes.size(), 3u);
}

TEST_F(TweenTest, DisabledTweenDoesNothingUntilEnabledThenPlaysForward) {
    GameObject& button = Make("hintBtn");
    button.SetLocalPosition({300, 0, 0});
    auto& slide = button.AddComponent<ui::PositionTween>();
    slide.SetEnabled(false);
    slide.SetFrom({300, 0, 0});
    slide.SetTo({200, 0, 0});
    slide.SetDuration(0.5f);
    backend.Advance(1);
    EXPECT_EQ(button.LocalPosition(), (Vec3{300, 0, 0}));

    slide.SetEnabled(true);
    backend.Advance(0.25);
    // Half of the 0.5 s has passed, so x is halfway from 300 to 200.
    EXPECT_NEAR(button.LocalPosition().x, 250, 1e-3);
    backend.Advance(0.25);
    EXPECT_EQ(button.LocalPosition(), (Vec3{200, 0, 0}));
    // A tween switches itself off when it reaches its end.
    EXPECT_FALSE(slide.Enabled());
}

TEST_F(TweenTest, DelayIsWaitedOnceBeforeTheFirstPlay) {
    GameObject& cell = Make("Cell");
    auto& sprite = cell.AddComponent<ui::Sprite>();
    sprite.SetAlpha(0);
    // Added from code, set up after adding: as a field's cells fade in row by row.
    auto& cellFade = cell.AddComponent<ui::AlphaTween>();
    // Both values are set before the next frame, so the play that begins by itself already uses
    // them: 0.25 s of waiting, then 0.2 s of fading, with 0.5 reached after 0.35 s in all.
    cellFade.SetDuration(0.2f);
    cellFade.SetDelay(0.25f);
    backend.Advance(0.25);
    EXPECT_NEAR(sprite.Alpha(), 0, 1e-4);  // a widget, as the object has no panel
    backend.Advance(0.1);
    EXPECT_NEAR(sprite.Alpha(), 0.5, 1e-3);
    backend.Advance(0.1);
    EXPECT_FLOAT_EQ(sprite.Alpha(), 1);

    cellFade.PlayReverse();
    backend.Advance(0.1);
    EXPECT_NEAR(sprite.Alpha(), 0.5, 1e-3);  // no second delay

    // The value jumps back at once, without a frame.
    cellFade.ResetToBeginning();
    EXPECT_FLOAT_EQ(sprite.Alpha(), 0);
    cellFade.PlayForward();
    backend.Advance(0.25);
    EXPECT_NEAR(sprite.Alpha(), 0, 1e-4);  // reset: the delay comes again
}

TEST_F(TweenTest, EaseInOutIsSlowAtBothEndsAndHalfWayInTheMiddle) {
    fade.SetCurve(ui::Curve::EaseInOut);
    fade.PlayForward();
    backend.Advance(0.1);
    // A straight line would stand at 0.1 by now; the curve must be under half of that, and as
    // close to 1 at 0.9 s.
    EXPECT_LT(panel.Alpha(), 0.05f);
    backend.Advance(0.4);
    EXPECT_NEAR(panel.Alpha(), 0.5, 1e-3);
    backend.Advance(0.4);
    EXPECT_GT(panel.Alpha(), 0.95f);
}

TEST_F(TweenTest, ScaleTweenScalesItsObject) {
    GameObject& star = Make("Star");
    auto& grow = star.AddComponent<ui::ScaleTween>();
    grow.SetFrom({0, 0, 1});
    grow.SetTo({2, 2, 1});
    grow.SetDuration(0.4f);
    // Never started by hand: an added tween is enabled and plays. Half of its 0.4 s brings the
    // scale from 0 to 1 on the way to 2.
    backend.Advance(0.2);
    EXPECT_NEAR(star.LocalScale().x, 1, 1e-3);
    EXPECT_NEAR(star.LocalScale().y, 1, 1e-3);
}

TEST_F(TweenTest, TweenOfAnInactiveObjectWaits) {
    fade.PlayForward();
    panelObject.SetActive(false);
    // Twice the fade's duration, yet nothing finishes. Inactive time isn't counted, so the whole
    // second still lies ahead after reactivation.
    backend.Advance(2);
    EXPECT_TRUE(finishes.empty());
    panelObject.SetActive(true);
    backend.Advance(1);
    EXPECT_EQ(finishes.size(), 1u);
}

}  // namespace
}  // namespace corvela::testing
