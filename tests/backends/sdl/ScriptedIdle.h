#pragma once

#include <SDL.h>

#include <functional>
#include <utility>

#include "platform/engine/HostEvents.h"

namespace corvela::backends {

// For tests of the desktop's loop. The engine as the loop sees it, with a script run whenever the
// loop is about to sleep: it moves the loop's clock over the sleep and pushes what ends it.
class ScriptedIdle : public engine::HostEvents {
  public:
    // Called with the time the loop may sleep.
    using Script = std::function<void(double idle)>;

    ScriptedIdle(engine::HostEvents& engine, Script script)
        : engine_(engine), script_(std::move(script)) {}

    void Tick(double seconds) override {
        engine_.Tick(seconds);
        if (++ticks_ > kMostTicks) {
            Quit();  // a loop that never idles again must not hang the test
        }
    }
    void Touch(const engine::TouchEvent& touch) override { engine_.Touch(touch); }
    void SetInBackground(bool inBackground) override { engine_.SetInBackground(inBackground); }
    void Back() override { engine_.Back(); }
    double SecondsToNextFrame() override {
        const double idle = engine_.SecondsToNextFrame();
        if (idle > 0) {
            script_(idle);
        }
        return idle;
    }
    void PassIdleTime(double seconds) override { engine_.PassIdleTime(seconds); }
    bool FrameDrawn() const override { return engine_.FrameDrawn(); }
    void Redraw() override { engine_.Redraw(); }
    void SetWakeUp(std::function<void()> wake) override { engine_.SetWakeUp(std::move(wake)); }
    bool PrepareAhead() override { return engine_.PrepareAhead(); }

    static void Quit() {
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    }

  private:
    static constexpr int kMostTicks = 600;
    engine::HostEvents& engine_;
    Script script_;
    int ticks_ = 0;
};

inline SDL_Event EscapeKey() {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.state = SDL_PRESSED;
    key.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    key.key.keysym.sym = SDLK_ESCAPE;
    return key;
}

inline SDL_Event Wake() {
    SDL_Event wake{};
    wake.type = SDL_USEREVENT;
    return wake;
}

}  // namespace corvela::backends
