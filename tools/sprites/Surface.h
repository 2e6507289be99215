#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace corvela::sprites {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

struct Colour {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;
};

// 0xRRGGBB, opaque.
constexpr Colour Hex(std::uint32_t rgb) {
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
            static_cast<std::uint8_t>(rgb), 255};
}

struct Raster {
    SurfacePtr surface;  // RGBA32; null when the text could not be drawn
    std::string error;
};

// Draws SVG text at the given pixel size the way the game does, through SDL_image's
// built-in SVG loader. It keeps the aspect ratio, so the result can be a pixel off.
Raster RasteriseSvg(std::string_view svg, int width, int height);

// An opaque RGBA32 surface of one colour.
SurfacePtr MakeCanvas(int width, int height, Colour fill);

// A copy turned a quarter clockwise.
SurfacePtr TurnClockwise(SDL_Surface& source);

// Draws the sprite with its top-left corner at (x, y), its colour multiplied by tint (the
// tint's alpha multiplies its alpha), blended over what is there.
void DrawTinted(SDL_Surface& target, SDL_Surface& sprite, int x, int y, Colour tint);

void FillRect(SDL_Surface& target, int x, int y, int width, int height, Colour colour);

// Reads one pixel of an RGBA32 surface.
Colour PixelAt(const SDL_Surface& surface, int x, int y);

}  // namespace corvela::sprites
