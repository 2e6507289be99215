#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "CommandLine.h"
#include "DesktopFiles.h"
#include "GameAssembly.h"
#include "KeepingLog.h"
#include "fake/MemoryPreferences.h"
#include "fake/SilentAudio.h"
#include "log/StderrFileLog.h"
#include "sdl/DesktopCalendar.h"
#include "sdl/SdlHost.h"
#include "sdl/SdlLibraries.h"
#include "sdl/SdlPhone.h"
#include "sdl/SdlRenderer.h"
#include "sdl/SurfaceTarget.h"
#include "sqlite/SqlitePreferences.h"

namespace corvela::desktop {

// Where a headless run keeps the game's preferences.
enum class HeadlessStore {
    Memory,      // gone with the run: the player's own store is left alone
    DataFolder,  // the store of the data folder, as the windowed game's
};

// The game with no window, no sound and no network, drawn by SDL's software renderer into a
// picture in memory on a fixed clock: the same pixels on every run. The first scene starts
// with the first frame. The game services keep their state in memory.
class ScreenshotGame {
  public:
    static constexpr double kFrame = 1.0 / 60;

    // Throws std::runtime_error when SDL, the picture or the scene cannot be had, and
    // PreferencesStoreInUse when the data folder's store is another copy's.
    ScreenshotGame(const ScreenSize& screen, const DesktopFiles& files, const std::string& scene,
                   HeadlessStore store = HeadlessStore::Memory);

    // Frames of kFrame until `seconds` of engine time have passed.
    void Advance(double seconds);
    // One frame, then what the desktop's loop does before it sleeps: rasters made ahead.
    void Frame();

    // Writes the last frame; false with the reason in `error` when it cannot.
    bool Save(const std::filesystem::path& file, std::string& error) const;
    const backends::SurfaceTarget& Picture() const { return target_; }
    backends::SurfaceTarget& Picture() { return target_; }
    engine::Engine& Engine() { return game_.Engine(); }
    platform::Preferences& Store() { return *preferences_; }
    backends::DesktopCalendar& Calendar() { return calendar_; }
    std::map<std::string, std::variant<int, std::string>> StoredPreferences() const;
    // Every line logged since the run began.
    std::vector<std::string> LogLines() const { return log_.Lines(); }
    // Before the run ends: the scene hears it as going to the background and the store is
    // made durable.
    void Shutdown() { game_.Shutdown(); }

  private:
    KeepingLog log_;
    // One of the two, as asked; `preferences_` is the one in use.
    std::unique_ptr<backends::MemoryPreferences> memoryStore_;
    std::unique_ptr<backends::SqlitePreferences> folderStore_;
    platform::Preferences* preferences_;
    backends::MemoryPreferences gamesStore_;
    GameSettings settings_;
    backends::SdlLibraries libraries_;
    backends::SurfaceTarget target_;
    backends::SdlHost host_;
    backends::SdlRenderer renderer_;
    backends::SilentAudio audio_;
    backends::SdlPhone phone_;
    backends::DesktopCalendar calendar_;
    GameAssembly game_;
};

}  // namespace corvela::desktop
