#pragma once

#include <SDL.h>

#include <algorithm>
#include <cmath>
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

// Multiplies every pixel of an RGBA32 surface by the colour, as SDL's colour and alpha
// modulation would.
inline void BakeTint(SDL_Surface& surface, std::uint32_t rgba) {
    const std::uint32_t tint[4] = {rgba >> 24, (rgba >> 16) & 0xFF, (rgba >> 8) & 0xFF,
                                   rgba & 0xFF};
    SDL_LockSurface(&surface);
    for (int y = 0; y < surface.h; ++y) {
        auto* pixel = static_cast<Uint8*>(surface.pixels) + y * surface.pitch;
        for (int x = 0; x < surface.w; ++x, pixel += 4) {
            for (int channel = 0; channel < 4; ++channel) {  // RGBA32 holds bytes in that order
                pixel[channel] = static_cast<Uint8>((pixel[channel] * tint[channel] + 127) / 255);
            }
        }
    }
    SDL_UnlockSurface(&surface);
}

inline void ClearTo(SDL_Renderer& renderer, const engine::Color& color) {
    SDL_SetRenderDrawColor(&renderer, Channel(color.r), Channel(color.g), Channel(color.b),
                           Channel(color.a));
    SDL_RenderClear(&renderer);
}

}  // namespace corvela::backends
