#pragma once

#include <SDL.h>

namespace corvela::backends {

// SDL's video on the dummy driver for as long as this lives: no display server needed, one
// display, a clipboard of its own, and windows that keep the place and size they are asked for.
class DummyVideo {
  public:
    DummyVideo() { SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE); }
    ~DummyVideo() { SDL_ResetHint(SDL_HINT_VIDEODRIVER); }
    DummyVideo(const DummyVideo&) = delete;
    DummyVideo& operator=(const DummyVideo&) = delete;
};

}  // namespace corvela::backends
