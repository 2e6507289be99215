#pragma once

#include <SDL.h>

#include <string>

#include "sdl/FullScreenSwitch.h"
#include "sdl/SdlHandles.h"

namespace corvela::backends {

struct WindowOptions {
    std::string title = "Corvela";
    int width = 540;  // window coordinates; more pixels on a high-density screen
    int height = 960;
    bool softwareRenderer = false;
};

// The game's resizable, high-density aware window and its renderer (accelerated when there is
// one, with vsync; else SDL's software renderer).
class SdlWindow {
  public:
    // Throws std::runtime_error with SDL's reason when either cannot be made.
    explicit SdlWindow(const WindowOptions& options);

    SDL_Window& Window() { return *window_; }
    SDL_Renderer& Renderer() { return *renderer_; }
    bool HasVsync() const { return vsync_; }
    // SDL's name of the renderer in use ("opengl", "software", ...).
    const std::string& RendererName() const { return rendererName_; }

    // The drawable size in pixels, and the window's size in window coordinates.
    SDL_Point PixelSize() const;
    SDL_Point WindowSize() const;

    // F11's switch; the sizes above follow it (see FullScreenSwitch).
    void ToggleFullScreen();

  private:
    WindowHandle window_;
    RendererHandle renderer_;
    bool vsync_ = false;
    std::string rendererName_;
    FullScreenSwitch fullScreen_;
};

}  // namespace corvela::backends
