#pragma once

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "platform/engine/Color.h"

namespace corvela::backends {

// A colour channel of 0..1 as SDL's byte.
inline Uint8 Channel(float value) {
    return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
}

// A colour as 0xRRGGBBAA.
inline std::uint32_t Packed(const engine::Color& color) {
    return std::uint32_t{Channel(color.r)} << 24 | std::uint32_t{Channel(color.g)} << 16 |
           std::uint32_t{Channel(color.b)} << 8 | std::uint32_t{Channel(color.a)};
}

// Multiplies every pixel of a surface of four 8-bit channels (RGBA32, ARGB8888...) by the
// colour, as SDL's colour and alpha modulation would; into `to`, of the same format and size,
// or in place when `to` is `from`.
inline void BakeTint(const SDL_Surface& from, SDL_Surface& to, std::uint32_t rgba) {
    const SDL_PixelFormat& format = *from.format;
    const Uint8 shifts[4] = {format.Rshift, format.Gshift, format.Bshift, format.Ashift};
    Uint8 scaled[4][256];
    for (int channel = 0; channel < 4; ++channel) {
        const std::uint32_t tint = (rgba >> (24 - 8 * channel)) & 0xFF;
        for (std::uint32_t value = 0; value < 256; ++value) {
            scaled[channel][value] = static_cast<Uint8>((value * tint + 127) / 255);
        }
    }
    for (int y = 0; y < from.h; ++y) {
        const auto* in = reinterpret_cast<const Uint32*>(
            static_cast<const Uint8*>(from.pixels) + static_cast<std::ptrdiff_t>(y) * from.pitch);
        auto* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(to.pixels) +
                                              static_cast<std::ptrdiff_t>(y) * to.pitch);
        for (int x = 0; x < from.w; ++x) {
            const Uint32 pixel = in[x];
            out[x] = Uint32{scaled[0][(pixel >> shifts[0]) & 0xFF]} << shifts[0] |
                     Uint32{scaled[1][(pixel >> shifts[1]) & 0xFF]} << shifts[1] |
                     Uint32{scaled[2][(pixel >> shifts[2]) & 0xFF]} << shifts[2] |
                     Uint32{scaled[3][(pixel >> shifts[3]) & 0xFF]} << shifts[3];
        }
    }
}

inline void BakeTint(SDL_Surface& surface, std::uint32_t rgba) {
    BakeTint(surface, surface, rgba);
}

// A copy of `from` (four 8-bit channels, not RLE) with the colour multiplied in; null when
// there is no memory for it.
inline SDL_Surface* TintedCopy(const SDL_Surface& from, std::uint32_t rgba) {
    SDL_Surface* to = SDL_CreateRGBSurfaceWithFormat(0, from.w, from.h, 32, from.format->format);
    if (to != nullptr) {
        BakeTint(from, *to, rgba);
    }
    return to;
}

inline void ClearTo(SDL_Renderer& renderer, const engine::Color& color) {
    SDL_SetRenderDrawColor(&renderer, Channel(color.r), Channel(color.g), Channel(color.b),
                           Channel(color.a));
    SDL_RenderClear(&renderer);
}

}  // namespace corvela::backends
