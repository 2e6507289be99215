#pragma once

#include <SDL.h>

#include <functional>
#include <optional>

#include "sdl/WindowManagerProbe.h"

namespace corvela::backends {

// Switches a window between its place and full screen. With a window manager that is SDL's
// full screen on the desktop's mode; with none, nobody would grant it, so the window itself
// becomes a borderless one covering its display, which a bare X server does at once. Either
// way the sizes SDL reports afterwards are the window's real ones.
class FullScreenSwitch {
  public:
    using ManagerProbe = std::function<bool(SDL_Window&)>;

    // The probe is asked at each switch into full screen: a manager may start or quit meanwhile.
    explicit FullScreenSwitch(ManagerProbe hasWindowManager = HasWindowManager);

    void Toggle(SDL_Window& window);
    bool IsFull(SDL_Window& window) const;

  private:
    void EnterCovering(SDL_Window& window);
    void LeaveCovering(SDL_Window& window);

    ManagerProbe hasWindowManager_;
    // The windowed place to go back to while the window covers its display by itself.
    std::optional<SDL_Rect> windowedPlace_;
};

}  // namespace corvela::backends
