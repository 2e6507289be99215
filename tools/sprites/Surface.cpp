/*
 * Draws SVG text into 32-bit SDL surfaces, then fills, turns, tints and reads such surfaces. The
 * surfaces made here share one layout, SDL_PIXELFORMAT_RGBA32, so turning and reading can address
 * four-byte pixels directly. New surfaces are handed back in a SurfacePtr that owns them, while
 * drawing changes the caller's target in place.
 */
#include "Surface.h"

#include <SDL_image.h>

namespace corvela::sprites {

Raster RasteriseSvg(std::string_view svg, int width, int height) {
    SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    if (source == nullptr) {
        return {nullptr, SDL_GetError()};
    }
    SDL_Surface* loaded = IMG_LoadSizedSVG_RW(source, width, height);
    SDL_RWclose(source);
    if (loaded == nullptr) {
        return {nullptr, IMG_GetError()};
    }
    SurfacePtr surface(loaded);
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        // The conversion runs before reset frees the old surface, so loaded is still valid while
        // it is read.
        surface.reset(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0));
        if (!surface) {
            return {nullptr, SDL_GetError()};
        }
    }
    return {std::move(surface), ""};
}

SurfacePtr MakeCanvas(int width, int height, Colour fill) {
    SurfacePtr canvas(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (canvas) {
        FillRect(*canvas, 0, 0, width, height, fill);
    }
    return canvas;
}

SurfacePtr TurnClockwise(SDL_Surface& source) {
    SurfacePtr turned(
        SDL_CreateRGBSurfaceWithFormat(0, source.h, source.w, 32, SDL_PIXELFORMAT_RGBA32));
    if (!turned) {
        return turned;
    }
    const auto* from = static_cast<const std::uint32_t*>(source.pixels);
    auto* to = static_cast<std::uint32_t*>(turned->pixels);
    // Pitch counts bytes and may include padding, so rows are stepped by pitch and not by width.
    const int fromStride = source.pitch / 4;
    const int toStride = turned->pitch / 4;
    // With a source 3 wide and 2 high, pixel (0, 1) lands at (0, 0) and pixel (0, 0) at (1, 0).
    for (int y = 0; y < source.h; ++y) {
        for (int x = 0; x < source.w; ++x) {
            // The left column becomes the top row, read from the bottom up.
            to[x * toStride + (source.h - 1 - y)] = from[y * fromStride + x];
        }
    }
    return turned;
}

void DrawTinted(SDL_Surface& target, SDL_Surface& sprite, int x, int y, Colour tint) {
    SDL_SetSurfaceBlendMode(&sprite, SDL_BLENDMODE_BLEND);
    SDL_SetSurfaceColorMod(&sprite, tint.r, tint.g, tint.b);
    SDL_SetSurfaceAlphaMod(&sprite, tint.a);
    SDL_Rect where{x, y, sprite.w, sprite.h};
    SDL_BlitSurface(&sprite, nullptr, &target, &where);
    // Modulation is stored in the sprite itself, so it goes back to neutral or the next blit would
    // be tinted too. The blend mode stays set.
    SDL_SetSurfaceColorMod(&sprite, 255, 255, 255);
    SDL_SetSurfaceAlphaMod(&sprite, 255);
}

void FillRect(SDL_Surface& target, int x, int y, int width, int height, Colour colour) {
    SDL_Rect area{x, y, width, height};
    SDL_FillRect(&target, &area,
                 SDL_MapRGBA(target.format, colour.r, colour.g, colour.b, colour.a));
}

Colour PixelAt(const SDL_Surface& surface, int x, int y) {
    const auto* row = static_cast<const std::uint8_t*>(surface.pixels) +
                      static_cast<std::ptrdiff_t>(y) * surface.pitch;
    const std::uint8_t* p = row + static_cast<std::ptrdiff_t>(x) * 4;
    // RGBA32 fixes the byte order, so this holds on either endianness. The caller must keep x and
    // y inside the surface.
    return {p[0], p[1], p[2], p[3]};
}

}  // namespace corvela::sprites
