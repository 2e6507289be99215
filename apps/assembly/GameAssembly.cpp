/*
 * Puts one run of the game together from the parts it is handed and installs the roles the
 * controllers look up. A first set of roles goes in while the members are being built. The game
 * services, advertising and background work need the engine, so they are made in the constructor
 * body and InstallRoles then installs the full set. ConnectNetwork swaps the HTTP client and
 * installs again, Start checks and loads a scene, and Shutdown flushes both stores.
 */
#include "GameAssembly.h"

#include <chrono>
#include <memory>
#include <stdexcept>

#include "game/GameComponents.h"
#include "headless/LocalFiles.h"
#include "platform/FrameSlicedWork.h"
#include "platform/WorkerThreadWork.h"
#include "platform/ui/UiComponents.h"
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
    services.calendar = &parts.calendar;
    // Static because the services keep only a pointer: the object has to outlive this call, and
    // later calls hand out the same one.
    static const backends::LocalFiles levelFiles;
    services.levelFiles = &levelFiles;
    return services;
}

backends::LocalAdvertising::Options StandInOptions(const RewardedVideoStandIn& standIn) {
    using Loading = backends::LocalAdvertising::Loading;
    backends::LocalAdvertising::Options options;
    switch (standIn.loading) {
        case RewardedVideoStandIn::Loading::Normal:
            options.loading = Loading::Normal;
            break;
        case RewardedVideoStandIn::Loading::Slow:
            options.loading = Loading::Slow;
            break;
        case RewardedVideoStandIn::Loading::Fails:
            options.loading = Loading::Fails;
            break;
        case RewardedVideoStandIn::Loading::Never:
            options.loading = Loading::Never;
            break;
    }
    options.loadSeconds = standIn.loadSeconds;
    options.slowLoadSeconds = standIn.slowLoadSeconds;
    options.videoSeconds = standIn.videoSeconds;
    return options;
}

// A few milliseconds of each frame: the field stays smooth at 60 frames a second.
constexpr std::chrono::milliseconds kFrameSlice{4};

std::unique_ptr<platform::BackgroundWork> MakeBackgroundWork(BackgroundMode mode,
                                                             engine::Engine& engine) {
    if (mode == BackgroundMode::FrameSlices) {
        // The callback holds the engine by reference, so this work must go before the engine does;
        // background_ is declared after engine_ and is therefore destroyed first.
        return std::make_unique<platform::FrameSlicedWork>(
            [&engine](std::function<void()> call) { engine.Post(std::move(call)); }, kFrameSlice);
    }
    return std::make_unique<platform::WorkerThreadWork>();
}

}  // namespace

GameAssembly::GameAssembly(const GameParts& parts)
    : parts_(parts),
      installation_(RolesOf(parts)),
      resources_(parts.assets),
      sprites_(parts.assets / "sprites"),
      engine_({resources_, sprites_, parts.host, parts.log, &parts.renderer}) {
    ui::InstallToolkit(engine_);
    games_.emplace(engine_, parts.gamesStore, CatalogOf(parts.settings));
    ads_.emplace(engine_, StandInOptions(parts.settings.rewardedVideoStandIn));
    InstallGameSettings(parts.settings);
    background_ = MakeBackgroundWork(parts.background, engine_);
    InstallRoles();
    RegisterGameComponents(engine_.Registry());
}

void GameAssembly::InstallRoles() {
    // Rebuilt from parts_ on each call, which is how a client stored by ConnectNetwork reaches the
    // installed roles.
    platform::PlatformServices services = RolesOf(parts_);
    services.gameServices = &*games_;
    services.advertising = &*ads_;
    services.background = background_.get();
    platform::InstallServices(services);
}

void GameAssembly::ConnectNetwork(platform::HttpClient* http) {
    parts_.http = http;
    InstallRoles();
}

GameAssembly::~GameAssembly() {
    // This body runs before any member is destroyed, so the worker and the roles are still there
    // during the wait. The shared_ptr copy keeps the analysis alive meanwhile, and the wait is
    // capped at one second.
    if (const std::shared_ptr<LevelAnalysis> analysis = Game::Analysis) {
        analysis->RequestStop();
        // Slices end with the engine's frames; only a worker can still be inside it.
        if (parts_.background == BackgroundMode::WorkerThread) {
            analysis->WaitUntilFinished(std::chrono::seconds(1));
        }
    }
}

void GameAssembly::Start(const std::string& scene) {
    // An empty string means the scene can be loaded; otherwise the text becomes the exception's
    // message and no load is tried.
    if (std::string error = engine_.CheckScene(scene); !error.empty()) {
        throw std::runtime_error(error);
    }
    engine_.LoadScene(scene);
}

void GameAssembly::Shutdown() {
    // Comes before the flushes: what the scene saves on hearing this must already be in the stores
    // when they are written out.
    engine_.SetInBackground(true);
    parts_.preferences.Flush();
    parts_.gamesStore.Flush();
}

}  // namespace corvela
