#include <gtest/gtest.h>

#include "MenuTestSupport.h"
#include "localgames/LocalGamesScreen.h"

namespace corvela::testing {
namespace {

// The back key closes what is open and has a close button before the screen under it hears
// the key: a list of the game services, a pop-up, the hint panel.
class BackKeyCloses : public MenuTest {
  protected:
    void Back() {
        backend.Engine().Back();
        backend.Advance(kFade);
    }
};

TEST_F(BackKeyCloses, AnOpenListBeforeTheMenusExitToast) {
    StartMenu();
    for (void (Menu::*open)() : {&Menu::OnLb, &Menu::OnAch}) {
        (TheMenu().*open)();
        backend.Frame();
        ASSERT_TRUE(backends::LocalGamesScreen::IsShown(backend.Engine()));
        Back();
        EXPECT_FALSE(backends::LocalGamesScreen::IsShown(backend.Engine()));
        EXPECT_FALSE(Shown(TheMenu().Toast)) << "\"Press again to exit\" over the list";
        EXPECT_EQ(Menu::exitCounter, 0);
        Back();
        EXPECT_TRUE(Shown(TheMenu().Toast));
        EXPECT_FALSE(backend.Host().QuitRequested());
        backend.Advance(3);  // the toast and the exit window pass
        ASSERT_EQ(Menu::exitCounter, 0);
    }
}

TEST_F(BackKeyCloses, AnOpenPopUpOfTheMenu) {
    StartMenu();
    TheMenu().OnSettings();
    backend.Advance(kFade);
    Back();
    EXPECT_FALSE(Shown(TheMenu().FogPanel));
    EXPECT_FALSE(Shown(TheMenu().StgPanel));
    EXPECT_FALSE(Shown(TheMenu().Toast));

    TheMenu().OnCredits();
    backend.Frame();
    Back();
    EXPECT_FALSE(Shown(TheMenu().CreditsPanel));
    EXPECT_FALSE(Shown(TheMenu().FogPanel));
    EXPECT_FALSE(Shown(TheMenu().Toast));
}

TEST_F(BackKeyCloses, TheHintPanelBeforeTheScreenGoesBack) {
    prefs.SetInt("Tutorialed", 1);
    Enter(scenes::kMap);
    TheMap().OnShowStore();
    backend.Advance(kFade);
    Back();
    EXPECT_EQ(SceneName(), scenes::kMap);
    EXPECT_FALSE(Shown(TheMap().FogPanel));
    Back();
    EXPECT_EQ(SceneName(), scenes::kMenu) << "with nothing open the key goes back";
}

}  // namespace
}  // namespace corvela::testing
