/*
 * Builds the playable desktop game around one window, runs it until that window closes and saves
 * the progress at the end. The constructor makes the parts, connects the network, stores the hints
 * and the chosen day, and starts the first scene last. Run then drives the engine through the
 * frame loop, shuts the game down and flushes the player's store, whose state decides the result.
 */
#include "WindowedGame.h"

#include <SDL.h>

#include "GameLook.h"
#include "StartingHints.h"
#include "fake/MemoryPreferences.h"
#include "headless/FolderResources.h"
#include "sdl/FrameLoop.h"
#include "sdl/PreferredLocale.h"

namespace corvela::desktop {

namespace {

backends::WindowOptions WindowFor(const DesktopOptions& options) {
    backends::WindowOptions window;
    window.width = options.screen.width;
    window.height = options.screen.height;
    window.softwareRenderer = options.softwareRenderer;
    return window;
}

std::unique_ptr<platform::Preferences> PreferencesFor(const DesktopOptions& options,
                                                      platform::Log& log) {
    if (options.throwawayProgress) {
        return std::make_unique<backends::MemoryPreferences>();
    }
    return std::make_unique<backends::SqlitePreferences>(log);
}

}  // namespace

// Members are made in the order the header declares them, not the order of this list: the log
// comes first because the stores take it, and the game comes after the parts it is handed.
WindowedGame::WindowedGame(const DesktopOptions& options, const DesktopFiles& files)
    : preferences_(PreferencesFor(options, log_)),
      gamesStore_(backends::LocalGamesStoreFile(), log_),
      settings_(LoadGameSettings(backends::FolderResources(files.assets), log_)),
      window_(WindowFor(options)),
      host_(log_, backends::ReadPreferredLocale().language, window_.PixelSize().x,
            window_.PixelSize().y),
      renderer_(window_.Renderer(), {files.assets / "sprites", files.font}, log_),
      audio_(files.assets, log_),
      phone_(log_, host_, backends::ReadPreferredLocale().country, settings_.storePageUrl),
      game_({files.assets, host_, renderer_, log_, *preferences_, gamesStore_, audio_, nullptr,
             phone_, calendar_, settings_, BackgroundMode::WorkerThread}) {
    if (!options.offline) {
        // An answer goes through the engine's queue instead of running where the client calls. The
        // lambda holds `this`, so the client must not outlive the game.
        http_.emplace([this](std::function<void()> call) { game_.Engine().Post(std::move(call)); });
        game_.ConnectNetwork(&*http_);
    }
    renderer_.SetClearColor(kBackground);
    const SDL_Point pixels = window_.PixelSize();
    log_.Write("drawing " + std::to_string(pixels.x) + "x" + std::to_string(pixels.y) +
               " pixels with the " + window_.RendererName() + " renderer");
    // Hints and day are set before Start, so the first scene already finds them.
    StoreStartingHints(options, *preferences_);
    if (options.today) {
        calendar_.SetToday(*backends::DesktopCalendar::ReadIsoDay(*options.today));
    }
    game_.Start(options.scene);
}

WindowedGame::~WindowedGame() {
    // The client is destroyed before the game, so the game lets go of it here first.
    game_.ConnectNetwork(nullptr);
}

bool WindowedGame::Run() {
    backends::FrameLoop(window_, host_, game_.Engine()).Run();
    game_.Shutdown();
    // One last try: the player may have freed space since the last refused write.
    preferences_->Flush();
    if (!preferences_->WritesFailing()) {
        return true;
    }
    // Both languages are shown whatever the player's locale.
    const char* text =
        "Your latest progress could not be saved: the disk is full.\n"
        "Free some space, then play again.\n\n"
        "Последний прогресс не удалось сохранить: диск заполнен.\n"
        "Освободите место и запустите игру снова.";
    log_.Write(
        "Preferences: writes still refused at quit; the progress since the last write "
        "the store took is lost");
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, "Corvela", text, nullptr);
    return false;
}

}  // namespace corvela::desktop
