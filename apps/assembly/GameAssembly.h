#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "headless/FolderResources.h"
#include "headless/SvgSpriteCatalog.h"
#include "localads/LocalAdvertising.h"
#include "localgames/LocalGameServices.h"
#include "platform/PlatformServices.h"
#include "platform/engine/Engine.h"
#include "services/GameSettings.h"

namespace corvela {

enum class BackgroundMode { WorkerThread, FrameSlices };

// What a run of the game is given: where its files are, how it is shown, and the roles it
// lends the controllers. All must outlive the assembly.
struct GameParts {
    std::filesystem::path assets;
    engine::HostInfo& host;
    engine::Renderer& renderer;
    platform::Log& log;
    platform::Preferences& preferences;
    platform::Preferences& gamesStore;  // the local game services' own, apart from the game's
    platform::Audio& audio;
    platform::HttpClient* http;  // none: the game runs offline (see ConnectNetwork)
    platform::PhonePlatform& phone;
    platform::Calendar& calendar;
    const GameSettings& settings;
    // Where the level's candidates and search run: a worker thread, or slices of the frames
    // on a platform without threads.
    BackgroundMode background;
};

// The engine on the assets folder with every game component known, and the platform roles
// installed for the controllers from construction until after the last scene object is gone.
class GameAssembly {
  public:
    explicit GameAssembly(const GameParts& parts);
    // The level's analysis may still be running on its worker: it is stopped and given a
    // moment to end, so that it never writes to a log that is gone.
    ~GameAssembly();
    GameAssembly(const GameAssembly&) = delete;
    GameAssembly& operator=(const GameAssembly&) = delete;

    engine::Engine& Engine() { return engine_; }

    // The HTTP client, made once the engine can take its answers (none: offline); before the
    // first scene. The client must go before the assembly.
    void ConnectNetwork(platform::HttpClient* http);

    // Loads the first scene; throws std::runtime_error saying why when it would not load.
    void Start(const std::string& scene);
    // Before the game goes away: the scene hears it as going to the background (time to save)
    // and the preferences are made durable.
    void Shutdown();

  private:
    void InstallRoles();

    // Uninstalls the roles when the assembly is gone: first member, so it goes last.
    struct Installation {
        explicit Installation(const platform::PlatformServices& services) {
            platform::InstallServices(services);
        }
        ~Installation() { platform::InstallServices({}); }
        Installation(const Installation&) = delete;
        Installation& operator=(const Installation&) = delete;
    };

    GameParts parts_;
    Installation installation_;
    backends::FolderResources resources_;
    backends::SvgSpriteCatalog sprites_;
    // Made once the engine is; outlives the engine's scene objects, which may report to it.
    std::optional<backends::LocalGameServices> games_;
    std::optional<backends::LocalAdvertising> ads_;
    engine::Engine engine_;
    std::unique_ptr<platform::BackgroundWork> background_;
};

}  // namespace corvela
