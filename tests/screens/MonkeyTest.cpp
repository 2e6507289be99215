#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <vector>

#include "MenuTestSupport.h"
#include "platform/ui/Collider.h"
#include "screens/Splash.h"
#include "services/StoredCounts.h"
#include "shell/Progress.h"

namespace corvela::testing {
namespace {

// Thousands of random taps, drags, back keys, trips to the background and waits over every
// screen, from the splash on, the same on every run. After each step every stored value is
// within its meaning; the menu's back key shows its toast or quits; and every so often each
// screen is left by the back key alone, back to the menu.
class Monkey : public MenuTest {
  protected:
    static constexpr int kSteps = 5000;
    static constexpr int kEscapeEvery = 250;

    std::mt19937 random{20261225};

    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); }
    float Between(float low, float high) {
        return std::uniform_real_distribution<float>(low, high)(random);
    }

    // Somewhere on the screen, in the engine's units (800 from bottom to top).
    engine::Vec2 AnyPoint() {
        const float halfWidth = 400.0f * static_cast<float>(backend.Host().ScreenWidth()) /
                                static_cast<float>(backend.Host().ScreenHeight());
        return {Between(-halfWidth, halfWidth), Between(-400.0f, 400.0f)};
    }

    // What a finger can touch now: objects with a collider, shown.
    std::vector<std::string> Touchable() {
        std::vector<std::string> names;
        backend.Engine().GetWorld().Walk([&](engine::GameObject& object) {
            if (!object.ActiveSelf()) {
                return false;
            }
            if (object.GetComponent<ui::Collider>() != nullptr && !object.Name().empty()) {
                names.push_back(object.Name());
            }
            return true;
        });
        return names;
    }

    // A walk of neighbouring cells, as a finger drawing a path would take.
    std::vector<std::string> CellWalk() {
        const int size = Game::FieldSize > 0 ? Game::FieldSize : 5;
        int row = Pick(size);
        int column = Pick(size);
        std::vector<std::string> cells;
        for (int i = 0, length = 2 + Pick(7); i < length; ++i) {
            cells.push_back("Cell" + std::to_string(row) + std::to_string(column));
            if (Pick(2) == 0) {
                row = std::clamp(row + (Pick(2) == 0 ? -1 : 1), 0, size - 1);
            } else {
                column = std::clamp(column + (Pick(2) == 0 ? -1 : 1), 0, size - 1);
            }
        }
        return cells;
    }

    void ExpectStoredValuesInRange(int step) {
        for (const auto& entry : prefs.Entries()) {
            const std::string& key = entry.first;
            const int* number = std::get_if<int>(&entry.second);
            if (number == nullptr) {
                continue;
            }
            const auto in = [&](int low, int high) {
                EXPECT_TRUE(*number >= low && *number <= high)
                    << "step " << step << ": " << key << " = " << *number;
            };
            if (key.ends_with("Done")) {
                in(0, 150);
            } else if (key.find("lvl") != std::string::npos) {
                in(1, 3);
            } else if (key == "Hints") {
                in(0, kMostHints);
            } else if (key == "LastVisitCount") {
                in(1, 1'000'000);
            } else if (key == "HintsUsed" || key.ends_with("MoveCount")) {
                in(0, 1'000'000);
            }
        }
    }

    // The back key alone leads from any screen to the menu.
    void ExpectTheWayBackToTheMenu(int step) {
        for (int press = 0; press < 8 && SceneName() != scenes::kMenu; ++press) {
            backend.Engine().Back();
            backend.Advance(0.6);
        }
        ASSERT_EQ(SceneName(), scenes::kMenu) << "step " << step << ": the back key is stuck";
        Menu::exitCounter = 0;
    }

    void BackKeyOnTheMenu(int step) {
        if (!backend.Engine().BackKeyReachesScene()) {
            // Leaving the menu, or an overlay's: the key is not the menu's now.
            backend.Engine().Back();
            backend.Frame();
            return;
        }
        const bool second = Menu::exitCounter >= 1;
        backend.Engine().Back();
        backend.Frame();
        if (second) {
            EXPECT_TRUE(backend.Host().QuitRequested()) << "step " << step;
            // As if the game were started again.
            Menu::exitCounter = 0;
        } else {
            EXPECT_TRUE(ShownByName("Toast")) << "step " << step;
            EXPECT_EQ(TextOf("toastLbl"), Localizations::Text("againToExit")) << "step " << step;
        }
    }

    void Step(int step) {
        const int roll = Pick(100);
        if (roll < 35) {
            const std::vector<std::string> names = Touchable();
            if (!names.empty()) {
                backend.Tap(names[static_cast<std::size_t>(Pick(static_cast<int>(names.size())))]);
            }
            backend.Frame();
        } else if (roll < 50) {
            const engine::Vec2 point = AnyPoint();
            backend.Press(point);
            backend.Release(point);
            backend.Frame();
        } else if (roll < 65) {
            if (SceneName() == scenes::kGame) {
                backend.DragThrough(CellWalk());
            } else {
                backend.DragAlong({AnyPoint(), AnyPoint(), AnyPoint()});
            }
            backend.Frame();
        } else if (roll < 73) {
            if (SceneName() == scenes::kMenu && Menu::instance != nullptr) {
                BackKeyOnTheMenu(step);
            } else {
                backend.Engine().Back();
                backend.Frame();
            }
        } else if (roll < 77) {
            backend.Engine().SetInBackground(true);
            backend.Frame();
            backend.Engine().SetInBackground(false);
            backend.Frame();
        } else {
            backend.Advance(Between(0.0f, 1.0f));
        }
    }
};

TEST_F(Monkey, RandomPlayOverEveryScreenKeepsTheGameSoundAndLeavable) {
    // A player past the tutorial, with a few levels done: every screen is a tap or two away.
    prefs.SetInt("Tutorialed", 1);
    prefs.SetInt("Classic5Done", 3);
    for (int level = 1; level <= 3; ++level) {
        prefs.SetInt(LevelStarsKey(Difficulty::Classic5, level), level);
    }
    backend.Engine().LoadScene(std::string(scenes::kSplash));
    backend.Advance(Splash::kLoadDelay + kFade);
    std::set<std::string> visited;
    for (int step = 1; step <= kSteps; ++step) {
        ASSERT_NO_FATAL_FAILURE(Step(step));
        visited.insert(SceneName());
        ASSERT_NO_FATAL_FAILURE(ExpectStoredValuesInRange(step));
        if (step % kEscapeEvery == 0) {
            ASSERT_NO_FATAL_FAILURE(ExpectTheWayBackToTheMenu(step));
        }
        if (HasFailure()) {
            return;
        }
    }
    // The walk reached every screen the player can reach.
    for (const std::string_view scene :
         {scenes::kMenu, scenes::kMap, scenes::kLevels, scenes::kGame}) {
        EXPECT_TRUE(visited.contains(std::string(scene))) << scene;
    }
}

}  // namespace
}  // namespace corvela::testing
