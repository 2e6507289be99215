/*
 * Draws into a surface in memory through a software renderer bound to it, and reads the results
 * back from that surface. The renderer works on the surface without owning it, so the surface is
 * made first and, being declared first, destroyed last. SDL may queue drawing commands, so both
 * ways of reading flush the renderer before they look at the pixels.
 */
#include "sdl/SurfaceTarget.h"

#include <SDL_image.h>

#include <cstddef>
#include <cstring>
#include <stdexcept>

namespace corvela::backends {

SurfaceTarget::SurfaceTarget(int width, int height)
    : surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)) {
    if (!surface_) {
        throw std::runtime_error("no picture of " + std::to_string(width) + "x" +
                                 std::to_string(height) + ": " + SDL_GetError());
    }
    renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
    if (!renderer_) {
        throw std::runtime_error(std::string("no software renderer: ") + SDL_GetError());
    }
}

Rgb SurfaceTarget::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) {
        return {};
    }
    SDL_RenderFlush(renderer_.get());
    Uint32 value = 0;
    const auto* row = static_cast<const Uint8*>(surface_->pixels) +
                      static_cast<std::ptrdiff_t>(y) * surface_->pitch;
    // The constructor's format fixes four bytes a pixel; rows are stepped by pitch, which is in
    // bytes and may include padding.
    std::memcpy(&value, row + static_cast<std::ptrdiff_t>(x) * 4, sizeof value);
    Rgb rgb;
    SDL_GetRGB(value, surface_->format, &rgb.r, &rgb.g, &rgb.b);
    return rgb;
}

bool SurfaceTarget::SavePng(const std::filesystem::path& file, std::string& error) const {
    SDL_RenderFlush(renderer_.get());
    // Without the alpha channel: what a screen shows, whatever blending left there.
    SurfaceHandle rgb(SDL_ConvertSurfaceFormat(surface_.get(), SDL_PIXELFORMAT_RGB24, 0));
    if (!rgb || IMG_SavePNG(rgb.get(), file.string().c_str()) != 0) {
        error = SDL_GetError();
        return false;
    }
    return true;
}

}  // namespace corvela::backends
