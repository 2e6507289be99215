#pragma once

#include <filesystem>
#include <string>

#include "CommandLine.h"
#include "DesktopFiles.h"
#include "GameAssembly.h"
#include "fake/MemoryPreferences.h"
#include "fake/SilentAudio.h"
#include "log/StderrFileLog.h"
#include "sdl/SdlHost.h"
#include "sdl/SdlLibraries.h"
#include "sdl/SdlPhone.h"
#include "sdl/SdlRenderer.h"
#include "sdl/SurfaceTarget.h"

namespace corvela::desktop {

// The game with no window, no sound and no network, drawn by SDL's software renderer into a
// picture in memory on a fixed clock: the same pixels on every run. The player's own stores
// are left alone; this run keeps its state in memory.
class ScreenshotGame {
  public:
    static constexpr double kFrame = 1.0 / 60;

    // Throws std::runtime_error when SDL, the picture or the scene cannot be had.
    ScreenshotGame(const ScreenSize& screen, const DesktopFiles& files, const std::string& scene);

    // Frames of kFrame until `seconds` of engine time have passed.
    void Advance(double seconds);
    // One frame, then what the desktop's loop does before it sleeps: rasters made ahead.
    void Frame();

    // Writes the last frame; false with the reason in `error` when it cannot.
    bool Save(const std::filesystem::path& file, std::string& error) const;
    const backends::SurfaceTarget& Picture() const { return target_; }
    engine::Engine& Engine() { return game_.Engine(); }

  private:
    backends::StderrFileLog log_;
    backends::MemoryPreferences preferences_;
    backends::MemoryPreferences gamesStore_;
    GameSettings settings_;
    backends::SdlLibraries libraries_;
    backends::SurfaceTarget target_;
    backends::SdlHost host_;
    backends::SdlRenderer renderer_;
    backends::SilentAudio audio_;
    backends::SdlPhone phone_;
    GameAssembly game_;
};

}  // namespace corvela::desktop
