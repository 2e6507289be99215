#pragma once

#include <SDL.h>

#include <filesystem>
#include <string>

#include "sdl/SdlHandles.h"

namespace corvela::backends {

struct Rgb {
    Uint8 r = 0;
    Uint8 g = 0;
    Uint8 b = 0;

    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// A picture in memory with SDL's software renderer drawing into it: frames without a window
// or a display, and the same pixels on every run.
class SurfaceTarget {
  public:
    // Throws std::runtime_error when the surface or its renderer cannot be made.
    SurfaceTarget(int width, int height);

    SDL_Renderer& Renderer() { return *renderer_; }
    int Width() const { return surface_->w; }
    int Height() const { return surface_->h; }

    // Pixels outside the picture read black.
    Rgb PixelAt(int x, int y) const;
    // Writes the picture as an RGB PNG; false, with SDL's reason in `error`, when it cannot.
    bool SavePng(const std::filesystem::path& file, std::string& error) const;

  private:
    SurfaceHandle surface_;
    RendererHandle renderer_;
};

}  // namespace corvela::backends
