#pragma once

#include <SDL.h>

namespace corvela::backends {

// Whether a window manager looks after the window's screen. Only a bare X server lacks one:
// there a full screen request waits for a manager that never answers, while SDL already
// believes the window covers the display.
bool HasWindowManager(SDL_Window& window);

}  // namespace corvela::backends
