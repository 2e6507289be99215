#pragma once

#include "platform/engine/HostEvents.h"
#include "sdl/GestureFilter.h"
#include "sdl/SdlHost.h"
#include "sdl/SdlWindow.h"

namespace corvela::backends {

// The desktop's main loop: SDL's events into the engine, one engine frame per screen frame,
// until the window is closed.
class FrameLoop {
  public:
    FrameLoop(SdlWindow& window, SdlHost& host, engine::HostEvents& engine);

    // Returns when the player closes the window (or the system asks the game to quit).
    void Run();

  private:
    // False once the game should quit.
    bool HandleEvent(const SDL_Event& event);
    void HandleWindowEvent(const SDL_WindowEvent& event);
    void SyncSize();
    void SetInBackground(bool inBackground);

    SdlWindow& window_;
    SdlHost& host_;
    engine::HostEvents& engine_;
    GestureFilter gestures_;
    bool inBackground_ = false;
};

}  // namespace corvela::backends
