#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "fake/MemoryPreferences.h"
#include "fake/RecordingLog.h"
#include "fake/SilentAudio.h"
#include "game/GameComponents.h"
#include "headless/HeadlessBackend.h"
#include "localgames/LocalGameServices.h"
#include "platform/PlatformServices.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "play/Game.h"
#include "screens/Menu.h"
#include "services/GameCenterAI.h"
#include "services/GameSettings.h"
#include "services/Localizations.h"
#include "services/Music.h"
#include "services/OnlineState.h"
#include "services/Sound.h"

namespace corvela::testing {

using Day = platform::Calendar::Day;
using Moment = platform::Calendar::Moment;

// An ordinary winter day, at noon so that hours either way stay on it.
inline constexpr Day kToday = Day(std::chrono::year(2026) / 12 / 23);
inline constexpr Moment kNoon = kToday + std::chrono::hours(12);

inline backends::LocalGamesCatalog CatalogOf(const GameSettings& settings) {
    backends::LocalGamesCatalog catalog;
    for (const AchievementSetting& achievement : settings.achievements) {
        catalog.achievements.push_back({achievement.id, achievement.name});
    }
    catalog.leaderboards.push_back({settings.leaderboardId, settings.leaderboardName});
    return catalog;
}

// The game's own log lines for the whole test run. A search that a scene change left behind
// may still be finishing on its thread when a test ends and writes its line there; this log
// is never destroyed, so that line always has somewhere to go.
inline backends::RecordingLog& RunLog() {
    static auto* log = new backends::RecordingLog;
    return *log;
}

// The real menu scene on the headless engine with the shipped assets, in-memory roles, a
// local game-services account (offline: achievements stay recorded as 1), a clock set to
// noon of kToday in the Russian culture, and every static as at launch.
class MenuTest : public ::testing::Test {
  protected:
    MenuTest() : backend(CORVELA_ASSETS_DIR) {
        ResetStatics();
        RunLog().Clear();
        backend.Calendar().SetNow(kNoon);
        RegisterGameComponents(backend.Engine().Registry());
        games = std::make_unique<backends::LocalGameServices>(
            backend.Engine(), gamesStore, CatalogOf(DeploymentSettings(backend.Engine())));
        platform::InstallServices({.preferences = &prefs,
                                   .audio = &audio,
                                   .log = &RunLog(),
                                   .gameServices = games.get(),
                                   .phone = &backend.Phone(),
                                   .calendar = &backend.Calendar()});
    }
    ~MenuTest() override {
        if (Game::Search) {
            Game::Search->WaitUntilFinished(std::chrono::seconds(10));
        }
        ResetStatics();
    }

    // A line of the game's log, or of the engine's own.
    bool Logged(std::string_view text) {
        return RunLog().Contains(text) || backend.Log().Contains(text);
    }

    static void ResetStatics() {
        platform::InstallServices({});
        Menu::played = false;
        Menu::soundGO = nullptr;
        Menu::musicGO = nullptr;
        Menu::exitCounter = 0;
        Sound::Source = nullptr;
        Sound::SoundEnabled = true;
        Music::Source = nullptr;
        Music::SoundEnabled = true;
        Game::Diff = Difficulty::Classic5;
        Game::Level = 7;  // not the level the menu sets, to see that it does
        Game::LevelFile.reset();
        GameCenterAI::instance = nullptr;
        OnlineState::InternetChecked = false;
        OnlineState::Internet = false;
        Localizations::Strings.clear();
        ResetGameSettings();
    }

    // Loads the menu and lets it start and fade in.
    void StartMenu() {
        backend.Engine().LoadScene("menu");
        backend.Advance(0.5);
        ASSERT_NE(Menu::instance, nullptr) << "the menu did not start";
    }

    Menu& Screen() { return *Menu::instance; }

    bool TapObject(const std::string& name) {
        const bool found = backend.Tap(name);
        backend.Frame();
        return found;
    }

    engine::GameObject& Object(const std::string& name) {
        engine::GameObject* object = backend.Engine().Find(name);
        if (object == nullptr) {
            throw std::runtime_error("no object '" + name + "' in the scene");
        }
        return *object;
    }
    bool Shown(const std::string& name) { return Object(name).ActiveSelf(); }
    std::string TextOf(const std::string& name) {
        return Object(name).GetComponent<ui::Label>()->Text();
    }
    std::string SpriteOf(const std::string& name) {
        return Object(name).GetComponent<ui::Sprite>()->SpriteName();
    }
    // Where a pop-up that slides stands now.
    float HeightOf(const std::string& name) { return Object(name).LocalPosition().y; }

    std::string ShortDate(Day day) { return backend.Calendar().ShortDate(day); }

    backends::MemoryPreferences prefs;
    backends::MemoryPreferences gamesStore;
    backends::SilentAudio audio;
    backends::HeadlessBackend backend;
    std::unique_ptr<backends::LocalGameServices> games;
};

}  // namespace corvela::testing
