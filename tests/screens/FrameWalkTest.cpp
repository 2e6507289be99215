#include <gtest/gtest.h>

#include <string>

#include "MenuTestSupport.h"
#include "screens/Splash.h"

namespace corvela::testing {
namespace {

// The whole scene frame in one run, as a player walks it from the start of the program.
class FrameWalk : public MenuTest {
  protected:
    // Taps the control and lets what it starts end; the scene that follows is `next`.
    void Step(std::string_view control, std::string_view next) {
        Choose(control);
        ASSERT_EQ(SceneName(), next) << "after " << control;
    }

    void BackKey(std::string_view next) {
        backend.Engine().Back();
        backend.Advance(kFade);
        ASSERT_EQ(SceneName(), next) << "after the back key";
    }

    // The first level with its tutorial: each panel's OK between the paths.
    void PlayTutorialLevel() {
        FinishSearch();
        const auto solutions = Game::Solutions->Snapshot();
        ASSERT_FALSE(solutions.empty());
        const auto& paths = solutions.front()->Paths;
        ASSERT_EQ(paths.size(), 3U);
        const char* const before[] = {"OkStep1", "OkStep3", "OkStep5"};
        for (std::size_t i = 0; i < paths.size(); ++i) {
            ASSERT_TRUE(TapObject(before[i]));
            if (i == 2) {
                backend.Advance(0.5);  // where step 5's OK was: not a double tap
                ASSERT_TRUE(TapObject("OkStep6"));
            }
            std::vector<Point> stroke{paths[i]->startPoint};
            stroke.insert(stroke.end(), paths[i]->midPoints.begin(), paths[i]->midPoints.end());
            Drag(stroke);
            ASSERT_EQ(Game::Paths.size(), i + 1);
        }
        backend.Advance(1);
    }

    int PersistentObjects() {
        int count = 0;
        for (const auto& top : backend.Engine().GetWorld().Roots()) {
            count += top->Name() == "Services" && !top->IsDestroyed() ? 1 : 0;
        }
        return count;
    }
};

TEST_F(FrameWalk, EveryScreenLeadsWhereTheFrameSays) {
    backend.Engine().LoadScene(std::string(scenes::kSplash));
    backend.Frame();
    ASSERT_EQ(SceneName(), scenes::kSplash);
    engine::GameObject* services = backend.Engine().Find("Services");
    backend.Advance(Splash::kLoadDelay + kFade);
    ASSERT_EQ(SceneName(), scenes::kMenu);

    // Without the tutorial done, Play leads into its level, and back comes to the menu.
    ASSERT_NO_FATAL_FAILURE(Step("PlayBtn", scenes::kGame));
    EXPECT_EQ(Game::Diff, Difficulty::Classic5);
    EXPECT_EQ(Game::Level, 1);
    Choose("OkStep1");  // the tutorial's first panel covers the screen
    ASSERT_NO_FATAL_FAILURE(Step("Back", scenes::kMenu));
    ASSERT_NO_FATAL_FAILURE(Step("TutorialBtn", scenes::kGame));
    ASSERT_NO_FATAL_FAILURE(PlayTutorialLevel());
    ASSERT_TRUE(prefs.HasKey("Tutorialed"));
    EXPECT_TRUE(Menu::played);

    // Done: the next level, whose back leads to the levels of its size, and on through the
    // map to the menu.
    ASSERT_NO_FATAL_FAILURE(Step("Next", scenes::kGame));
    EXPECT_EQ(Game::Level, 2);
    ASSERT_NO_FATAL_FAILURE(Step("Back", scenes::kLevels));
    EXPECT_EQ(Levels::Diff, Difficulty::Classic5);
    ASSERT_NO_FATAL_FAILURE(Step("Back", scenes::kMap));
    ASSERT_NO_FATAL_FAILURE(Step("Back", scenes::kMenu));

    // Play now opens the map; a pack, a size, a level.
    ASSERT_NO_FATAL_FAILURE(Step("PlayBtn", scenes::kMap));
    ASSERT_NO_FATAL_FAILURE(Step("BridgesCard", scenes::kMap));
    ASSERT_NO_FATAL_FAILURE(Step("Bridges5", scenes::kLevels));
    ASSERT_NO_FATAL_FAILURE(Step("Level1", scenes::kGame));
    EXPECT_EQ(Game::Diff, Difficulty::Bridges5);
    ASSERT_NO_FATAL_FAILURE(Step("Restart", scenes::kGame));
    ASSERT_NO_FATAL_FAILURE(PlayFirstSolution());
    backend.Advance(1);
    ASSERT_NO_FATAL_FAILURE(Step("Next", scenes::kGame));
    EXPECT_EQ(Game::Level, 2);

    // The back key is each screen's back control, all the way to the menu.
    ASSERT_NO_FATAL_FAILURE(BackKey(scenes::kLevels));
    ASSERT_NO_FATAL_FAILURE(BackKey(scenes::kMap));  // the sizes of the pack close
    ASSERT_NO_FATAL_FAILURE(BackKey(scenes::kMap));
    ASSERT_NO_FATAL_FAILURE(BackKey(scenes::kMenu));

    EXPECT_EQ(PersistentObjects(), 1);
    EXPECT_EQ(backend.Engine().Find("Services"), services) << "the splash's own stays";
    EXPECT_EQ(Menu::soundGO, services->FindChild("Sound"));
}

}  // namespace
}  // namespace corvela::testing
