#include "GameAssembly.h"

#include <chrono>
#include <memory>
#include <stdexcept>

#include "game/GameComponents.h"
#include "play/Game.h"

namespace corvela {

namespace {

backends::LocalGamesCatalog CatalogOf(const GameSettings& settings) {
    backends::LocalGamesCatalog catalog;
    for (const AchievementSetting& achievement : settings.achievements) {
        catalog.achievements.push_back({achievement.id, achievement.name});
    }
    catalog.leaderboards.push_back({settings.leaderboardId, settings.leaderboardName});
    return catalog;
}

platform::PlatformServices RolesOf(const GameParts& parts) {
    platform::PlatformServices services;
    services.preferences = &parts.preferences;
    services.audio = &parts.audio;
    services.log = &parts.log;
    services.http = parts.http;
    services.phone = &parts.phone;
    return services;
}

}  // namespace

GameAssembly::GameAssembly(const GameParts& parts)
    : parts_(parts),
      installation_(RolesOf(parts)),
      resources_(parts.assets),
      sprites_(parts.assets / "sprites"),
      engine_({resources_, sprites_, parts.host, parts.log, &parts.renderer}) {
    games_.emplace(engine_, parts.gamesStore, CatalogOf(parts.settings));
    InstallGameSettings(parts.settings);
    platform::PlatformServices services = RolesOf(parts);
    services.gameServices = &*games_;
    platform::InstallServices(services);
    RegisterGameComponents(engine_.Registry());
}

GameAssembly::~GameAssembly() {
    if (const std::shared_ptr<SolutionSearch> search = Game::Search) {
        search->RequestStop();
        search->WaitUntilFinished(std::chrono::seconds(1));
    }
}

void GameAssembly::Start(const std::string& scene) {
    if (std::string error = engine_.CheckScene(scene); !error.empty()) {
        throw std::runtime_error(error);
    }
    engine_.LoadScene(scene);
}

void GameAssembly::Shutdown() {
    engine_.SetInBackground(true);
    parts_.preferences.Flush();
    parts_.gamesStore.Flush();
}

}  // namespace corvela
