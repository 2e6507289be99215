#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>

#include "ScreenTestSupport.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "screens/Menu.h"
#include "services/Music.h"
#include "services/Sound.h"
#include "shell/ScreenFrame.h"

namespace corvela::testing {

using Day = platform::Calendar::Day;
using Moment = platform::Calendar::Moment;

// An ordinary winter day, at noon so that hours either way stay on it.
inline constexpr Day kToday = Day(std::chrono::year(2026) / 12 / 23);
inline constexpr Moment kNoon = kToday + std::chrono::hours(12);

// The real menu scene with the other screens' roles and helpers, offline (achievements stay
// recorded as 1), on a clock set to noon of kToday in the Russian culture, and the menu's
// statics as at launch.
class MenuTest : public ScreenTest {
  protected:
    MenuTest() {
        RunLog().Clear();  // each test reads only its own lines
        OnlineState::Internet = false;
        backend.Calendar().SetNow(kNoon);
        backend.Calendar().SetCulture(backends::Culture::Russian());
        ResetMenuStatics();
        Game::Level = 7;  // not the level the menu sets, to see that it does
    }
    ~MenuTest() override { ResetMenuStatics(); }

    static void ResetMenuStatics() {
        Menu::exitCounter = 0;
        Sound::SoundEnabled = true;
        Music::Source = nullptr;
        Music::SoundEnabled = true;
        Localizations::Strings.clear();
    }

    // Loads the menu and lets it start and fade in.
    void StartMenu() {
        Enter(scenes::kMenu);
        ASSERT_NE(Menu::instance, nullptr) << "the menu did not start";
    }

    Menu& TheMenu() { return *Menu::instance; }

    // A line of the game's log, or of the engine's own.
    bool Logged(std::string_view text) {
        return RunLog().Contains(text) || backend.Log().Contains(text);
    }

    engine::GameObject& Object(const std::string& name) {
        engine::GameObject* object = backend.Engine().Find(name);
        if (object == nullptr) {
            throw std::runtime_error("no object '" + name + "' in the scene");
        }
        return *object;
    }
    bool ShownByName(const std::string& name) { return Object(name).ActiveSelf(); }
    std::string TextOf(const std::string& name) {
        return Object(name).GetComponent<ui::Label>()->Text();
    }
    std::string SpriteOf(const std::string& name) {
        return Object(name).GetComponent<ui::Sprite>()->SpriteName();
    }
    // Where a pop-up that slides stands now.
    float HeightOf(const std::string& name) { return Object(name).LocalPosition().y; }

    std::string ShortDate(Day day) { return backend.Calendar().ShortDate(day); }
};

}  // namespace corvela::testing
