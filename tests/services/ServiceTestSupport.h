#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "fake/FakeHttpClient.h"
#include "fake/MemoryPreferences.h"
#include "fake/SilentAudio.h"
#include "headless/HeadlessBackend.h"
#include "localgames/LocalGameServices.h"
#include "platform/PlatformServices.h"
#include "screens/Menu.h"
#include "services/AchievementKeys.h"
#include "services/GameCenterAI.h"
#include "services/GameSettings.h"
#include "services/Localizations.h"
#include "services/Music.h"
#include "services/OnlineState.h"
#include "services/ServiceComponents.h"
#include "services/Sound.h"

namespace corvela::testing {

// What a new process starts with: every static of the services as at launch.
inline void ResetServiceStatics() {
    Localizations::Strings.clear();
    Sound::Source = nullptr;
    Sound::SoundEnabled = true;
    Music::Source = nullptr;
    Music::SoundEnabled = true;
    Menu::soundGO = nullptr;
    Menu::musicGO = nullptr;
    GameCenterAI::instance = nullptr;
    GameCenterAI::leaderboardId.clear();
    GameCenterAI::achievementIds.clear();
    OnlineState::InternetChecked = false;
    OnlineState::Internet = false;
    ResetGameSettings();
    // Replaces the installed roles with an empty set, so no pointer to a finished test's objects
    // stays behind.
    platform::InstallServices({});
}

// Settings and catalog both build their ids here, so they agree: "FanAch" becomes "test.FanAch" in
// each.
inline std::string IdOf(std::string_view key) {
    return "test." + std::string(key);
}
inline constexpr const char* kBoardId = "test.board";

// Settings whose check page is nowhere: no test reaches the network unless it says so.
inline GameSettings TestSettings() {
    GameSettings settings;
    for (std::string_view key : kAchievementKeys) {
        settings.achievements.push_back({std::string(key), IdOf(key), std::string(key)});
    }
    settings.leaderboardId = kBoardId;
    settings.leaderboardName = "Stars";
    settings.checkMarker = "schema.org/WebPage";
    settings.credits = {"Prog Name", "Art Name", "Sound Name", "Level Names"};
    return settings;
}

// Has to list the same achievement ids and board as TestSettings(), since the services send the
// ids from the settings to an account built on this catalog.
inline backends::LocalGamesCatalog TestCatalog() {
    backends::LocalGamesCatalog catalog;
    for (std::string_view key : kAchievementKeys) {
        catalog.achievements.push_back({IdOf(key), std::string(key)});
    }
    catalog.leaderboards.push_back({kBoardId, "Stars"});
    return catalog;
}

// The headless engine on the shipped assets with in-memory roles installed, a local
// game-services account, and the services' statics as at launch.
class ServicesTest : public ::testing::Test {
  protected:
    // The work is done here and not in SetUp(), so a derived fixture's constructor already finds
    // the engine and services ready and can replace parts of them.
    ServicesTest() : backend(CORVELA_ASSETS_DIR) {
        ResetServiceStatics();
        InstallGameSettings(TestSettings());
        for (const char* sprite : {"btn_music", "nomusic", "btn_sound", "nosound", "panel",
                                   "panel_dark", "button_small", "star", "lock"}) {
            backend.Sprites().SetSize(sprite, {80, 80});
        }
        RegisterServiceComponents(backend.Engine().Registry());
        fakeHttp.PostThrough(
            [this](std::function<void()> call) { Engine().Post(std::move(call)); });
        games = std::make_unique<backends::LocalGameServices>(backend.Engine(), gamesStore,
                                                              TestCatalog());
        services = games.get();
        Install();
    }
    ~ServicesTest() override { ResetServiceStatics(); }

    // Hands over the pointers as they are now; a later change to `services` or `http` takes effect
    // only after another call.
    void Install() {
        platform::InstallServices({.preferences = &prefs,
                                   .audio = &audio,
                                   .log = &backend.Log(),
                                   .gameServices = services,
                                   .http = http});
    }

    engine::Engine& Engine() { return backend.Engine(); }

    backends::MemoryPreferences prefs;
    backends::MemoryPreferences gamesStore;
    backends::SilentAudio audio;
    backends::FakeHttpClient fakeHttp;
    platform::HttpClient* http = &fakeHttp;
    backends::HeadlessBackend backend;
    // Built on the engine and gamesStore, so it is declared after both and destroyed before them.
    std::unique_ptr<backends::LocalGameServices> games;
    // Kept apart from `games` so that a test can install a wrapper or another account in its
    // place.
    platform::GameServices* services = nullptr;
};

}  // namespace corvela::testing
