#include <gtest/gtest.h>

#include <string>

#include "MenuTestSupport.h"
#include "platform/ui/Collider.h"
#include "platform/ui/Panel.h"
#include "platform/ui/TouchRouter.h"

namespace corvela::testing {
namespace {

// A tap reaches only what is shown and on top: pop-ups and the fog behind them take every tap
// that lands on them, hidden panels' controls take none, and the second half of a double tap
// does not press what the first half brought under the finger.
class TapTargets : public MenuTest {
  protected:
    void TapAt(engine::Vec2 point) {
        backend.Press(point);
        backend.Release(point);
        backend.Frame();
    }

    engine::Vec2 Center(const std::string& name) {
        const std::optional<engine::Vec2> center = backend.CenterOf(name);
        EXPECT_TRUE(center) << name;
        return center.value_or(engine::Vec2{});
    }

    bool MenuFadingOut() {
        const auto* panel = backend.Engine().Find("MainPanel")->GetComponent<ui::Panel>();
        return panel->Alpha() < 1;
    }
};

TEST_F(TapTargets, ADoubleTapOnAPackCardOpensNoSizeUnderTheFinger) {
    prefs.SetInt("Tutorialed", 1);
    Enter(scenes::kMap);
    // Where the card and the 5×5 button that replaces it overlap.
    const engine::Vec2 point{-100, 40};
    TapAt(point);
    ASSERT_TRUE(Shown(TheMap().ClassicPanel));
    backend.Advance(0.1);
    TapAt(point);
    backend.Advance(kFade);
    EXPECT_EQ(SceneName(), scenes::kMap) << "the second tap opened a size";
    EXPECT_EQ(TheMap().direction, 0);

    // A deliberate tap a moment later does open it.
    backend.Advance(0.5);
    TapAt(point);
    backend.Advance(kFade);
    EXPECT_EQ(SceneName(), scenes::kLevels);
    EXPECT_EQ(Levels::Diff, Difficulty::Classic5);
}

TEST_F(TapTargets, ADoubleTapOnTheConsentAnswerDoesNotPressPlay) {
    StartMenu();  // a first run: Play would open the tutorial
    TheMenu().ShowConsent();
    backend.Frame();
    const engine::Vec2 point = Center("ConsentNoBtn");
    TapAt(point);
    ASSERT_FALSE(Shown(TheMenu().ConsentPanel));
    const ui::Collider* under = ui::TouchRouter(backend.Engine().GetWorld()).TopmostAt(point);
    ASSERT_TRUE(under != nullptr && under->Object().Name() == "PlayBtn")
        << "the test needs Play under the answer";
    backend.Advance(0.1);
    TapAt(point);
    backend.Advance(kFade);
    EXPECT_EQ(SceneName(), scenes::kMenu);
    EXPECT_FALSE(MenuFadingOut()) << "the second tap pressed Play";
}

TEST_F(TapTargets, TheCreditsAndTheFogTakeTheTapsAroundThem) {
    StartMenu();
    TheMenu().OnCredits();
    backend.Frame();
    const int sounds = ButtonSounds();
    // All but the two the credits' OK button covers.
    for (const char* button : {"TutorialBtn", "AchievementsBtn", "CreditsBtn", "ShareBtn",
                               "RateBtn", "PolicyBtn", "PlayBtn"}) {
        SCOPED_TRACE(button);
        backend.Advance(0.5);
        TapAt(Center(button));
    }
    EXPECT_EQ(ButtonSounds(), sounds) << "a button around the credits took a tap";
    EXPECT_EQ(SceneName(), scenes::kMenu);
    EXPECT_TRUE(Shown(TheMenu().CreditsPanel));
    ASSERT_TRUE(backend.Tap("CreditsClose"));
    backend.Frame();
    EXPECT_FALSE(Shown(TheMenu().CreditsPanel));
    EXPECT_FALSE(Shown(TheMenu().FogPanel));
}

TEST_F(TapTargets, TheToastLeavesTheButtonsUncovered) {
    StartMenu();
    TheMenu().OnBackKey();  // the exit toast; the share toast is the same
    backend.Frame();
    ASSERT_TRUE(Shown(TheMenu().Toast));
    const auto* toast = TheMenu().Toast->GetComponent<ui::Sprite>();
    const float toastTop = TheMenu().Toast->LocalPosition().y + toast->LocalRect().top;
    for (const char* button : {"CreditsBtn", "ShareBtn", "RateBtn", "PolicyBtn"}) {
        const auto* sprite = backend.Engine().Find(button)->GetComponent<ui::Sprite>();
        EXPECT_LT(toastTop, Center(button).y - sprite->Height() / 2)
            << button << " lies under the toast";
    }
}

TEST_F(TapTargets, APopUpThatSlidOutTakesNoTap) {
    StartMenu();
    TheMenu().OnSettings();
    backend.Advance(kFade);
    const engine::Vec2 sound = Center("SoundBtn");
    TheMenu().OnSettingsClose();
    backend.Advance(kFade);
    EXPECT_FALSE(Shown(TheMenu().StgPanel)) << "a pop-up that slid out stays live";
    const ui::TouchRouter router(backend.Engine().GetWorld());
    const ui::Collider* under = router.TopmostAt(sound);
    EXPECT_TRUE(under != nullptr && under->Object().Name() == "PlayBtn")
        << (under != nullptr ? under->Object().Name() : std::string("nothing"))
        << " takes the tap where the sound switch was";
    // And it comes back whole.
    TheMenu().OnSettings();
    backend.Advance(kFade);
    EXPECT_TRUE(Shown(TheMenu().StgPanel));
    const bool before = Sound::SoundEnabled;
    TapAt(Center("SoundBtn"));
    EXPECT_NE(Sound::SoundEnabled, before);
}

}  // namespace
}  // namespace corvela::testing
