/*
 * Walks from the map through the level list into play and back again, to check that one finished
 * level reaches the figures on both selection screens. Each step starts on the screen the previous
 * one left, so the scene is asserted before going on.
 */
#include <gtest/gtest.h>

#include "ScreenTestSupport.h"
#include "platform/ui/Collider.h"
#include "platform/ui/Sprite.h"
#include "screens/Lvl.h"
#include "shell/ScreenFrame.h"

namespace corvela::testing {
namespace {

class RoundTrip : public ScreenTest {};

// A level chosen through both screens, finished, and the way back: both screens show it.
TEST_F(RoundTrip, ALevelFinishedShowsOnBothScreens) {
    prefs.SetInt("Tutorialed", 1);
    Enter(scenes::kMap);
    Choose("BridgesCard");
    Choose("Bridges5");
    ASSERT_EQ(SceneName(), scenes::kLevels);
    Choose("Level1");
    ASSERT_EQ(SceneName(), scenes::kGame);
    ASSERT_EQ(Game::Diff, Difficulty::Bridges5);
    ASSERT_EQ(Game::Level, 1);
    ASSERT_NO_FATAL_FAILURE(PlayFirstSolution());
    // Gives the game time to move on to level 2 by itself.
    backend.Advance(1.0);
    ASSERT_EQ(Game::Level, 2) << "the level was completed";

    backend.Engine().Back();
    backend.Advance(kFade);
    ASSERT_EQ(SceneName(), scenes::kLevels);
    EXPECT_EQ(Levels::Diff, Difficulty::Bridges5);
    engine::GameObject* first = backend.Engine().Find("Level1");
    engine::GameObject* second = backend.Engine().Find("Level2");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->GetComponent<ui::Sprite>()->SpriteName(), "level_comp");
    EXPECT_TRUE(Shown(first->GetComponent<Lvl>()->star3));
    EXPECT_EQ(second->GetComponent<ui::Sprite>()->SpriteName(), "next_level");
    EXPECT_TRUE(second->GetComponent<ui::Collider>()->Enabled());
    // Three stars for each of the 75 levels make 225.
    EXPECT_EQ(Text(TheLevels().starsLabel), "3/225");

    Choose("Back");
    ASSERT_EQ(SceneName(), scenes::kMap);
    EXPECT_TRUE(Shown(TheMap().BridgesPanel));
    EXPECT_EQ(Text(TheMap().bridges5Lbl), "1/75");
    // With a group's panel open the label counts that group: 300 levels with three stars each make
    // 900.
    EXPECT_EQ(Text(TheMap().starsLabel), "3/900");
    // This Back closes the Bridges panel and stays on the map, where the label returns to the
    // total over all groups.
    Choose("Back");
    EXPECT_EQ(Text(TheMap().bridgesLevelDone), "1/300");
    EXPECT_EQ(Text(TheMap().starsLabel), "3/3300");
}

}  // namespace
}  // namespace corvela::testing
