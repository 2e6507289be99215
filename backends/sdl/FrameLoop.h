#pragma once

#include <functional>
#include <optional>

#include "platform/engine/HostEvents.h"
#include "sdl/FramePacer.h"
#include "sdl/GestureFilter.h"
#include "sdl/SdlHost.h"
#include "sdl/SdlWindow.h"

namespace corvela::backends {

// The desktop's main loop: SDL's events into the engine, one engine frame per screen frame,
// until the window is closed. When nothing can change it sleeps until the next event or the
// engine's next due time; frames are paced by the display's vsync when it really waits, else
// by a timer at the display's refresh rate.
class FrameLoop {
  public:
    // Seconds on a steady clock; SDL's performance counter unless a test drives its own.
    using Clock = std::function<double()>;

    FrameLoop(SdlWindow& window, SdlHost& host, engine::HostEvents& engine, Clock clock = {});
    ~FrameLoop();
    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;

    // Returns when the player closes the window (or the system asks the game to quit).
    void Run();

  private:
    // False once the game should quit.
    bool HandleEvent(const SDL_Event& event);
    void HandleWindowEvent(const SDL_WindowEvent& event);
    void SyncSize();
    void SetInBackground(bool inBackground);
    // Waits for an event at most `seconds` (forever when infinite) and hands it back
    // unhandled: none when the time ran out.
    static std::optional<SDL_Event> WaitForEvent(double seconds);
    bool PollEvents();
    void RunFrame(double seconds);
    // After a frame begun at `start`: sleeps out the rest of a display frame, unless
    // presenting it waited for the display already.
    void Pace(bool presented, double start);

    SdlWindow& window_;
    SdlHost& host_;
    engine::HostEvents& engine_;
    Clock clock_;
    GestureFilter gestures_;
    FramePacer pacer_;
    Uint32 wakeEvent_;
    bool inBackground_ = false;
};

}  // namespace corvela::backends
