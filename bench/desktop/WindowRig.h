#pragma once

#include <string>

#include "DesktopBenchFiles.h"
#include "DesktopFiles.h"
#include "GameAssembly.h"
#include "fake/MemoryPreferences.h"
#include "fake/SilentAudio.h"
#include "log/StderrFileLog.h"
#include "sdl/DesktopCalendar.h"
#include "sdl/SdlHost.h"
#include "sdl/SdlLibraries.h"
#include "sdl/SdlPhone.h"
#include "sdl/SdlRenderer.h"
#include "sdl/SdlWindow.h"

namespace corvela::bench {

// Shares of one core.
struct LoopShares {
    double loop = 0;     // the thread that runs the desktop's loop
    double process = 0;  // every thread of the process
};

// The game in a real window, silent, offline and with stores in memory, for what only a
// window shows: presenting frames, and what the desktop's own loop costs.
class WindowRig {
  public:
    // Throws std::runtime_error when there is no display to open a window on.
    WindowRig(int width, int height, bool softwareRenderer, const std::string& scene);

    engine::Engine& Engine() { return game_.Engine(); }
    const std::string& RendererName() const { return window_.RendererName(); }

    // One frame of 1/60 s, drawn and presented.
    void Frame();
    // The desktop's main loop for `warmUp` seconds and then `seconds` more; the shares of one
    // core used in the second span.
    LoopShares LoopCpuShare(double warmUp, double seconds);

  private:
    backends::StderrFileLog log_;
    backends::MemoryPreferences preferences_;
    backends::MemoryPreferences gamesStore_;
    GameSettings settings_;
    backends::SdlLibraries libraries_;
    backends::SdlWindow window_;
    backends::SdlHost host_;
    backends::SdlRenderer renderer_;
    backends::SilentAudio audio_;
    backends::SdlPhone phone_;
    backends::DesktopCalendar calendar_;
    GameAssembly game_;
};

}  // namespace corvela::bench
