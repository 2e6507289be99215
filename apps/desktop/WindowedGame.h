#pragma once

#include <memory>
#include <optional>

#include "CommandLine.h"
#include "DesktopFiles.h"
#include "GameAssembly.h"
#include "http/CurlHttpClient.h"
#include "log/StderrFileLog.h"
#include "sdl/DesktopCalendar.h"
#include "sdl/SdlAudio.h"
#include "sdl/SdlHost.h"
#include "sdl/SdlLibraries.h"
#include "sdl/SdlPhone.h"
#include "sdl/SdlRenderer.h"
#include "sdl/SdlWindow.h"
#include "sqlite/SqlitePreferences.h"

namespace corvela::desktop {

// The game in a window on the desktop, with the player's stores, sound and the network.
class WindowedGame {
  public:
    // Throws PreferencesStoreInUse when another copy of the game runs, std::runtime_error
    // when a store, SDL or the window cannot be had.
    WindowedGame(const DesktopOptions& options, const DesktopFiles& files);

    ~WindowedGame();
    WindowedGame(const WindowedGame&) = delete;
    WindowedGame& operator=(const WindowedGame&) = delete;

    // Runs until the window is closed, then leaves everything saved. False when the store
    // still refuses the player's progress at quit (a full disk); the player has been told.
    bool Run();

  private:
    backends::StderrFileLog log_;
    // The player's store, or one that dies with the run when a designer's level is played.
    std::unique_ptr<platform::Preferences> preferences_;
    backends::SqlitePreferences gamesStore_;
    GameSettings settings_;
    backends::SdlLibraries libraries_;
    backends::SdlWindow window_;
    backends::SdlHost host_;
    backends::SdlRenderer renderer_;
    backends::SdlAudio audio_;
    backends::SdlPhone phone_;
    backends::DesktopCalendar calendar_;
    GameAssembly game_;
    // After the game: it posts its answers to the game's engine, so it goes first.
    std::optional<backends::CurlHttpClient> http_;
};

}  // namespace corvela::desktop
