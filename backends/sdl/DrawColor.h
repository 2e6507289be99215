#pragma once

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/Color.h"

namespace corvela::backends {

// A colour channel of 0..1 as SDL's byte.
inline Uint8 Channel(float value) {
    return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
}

inline void ClearTo(SDL_Renderer& renderer, const engine::Color& color) {
    SDL_SetRenderDrawColor(&renderer, Channel(color.r), Channel(color.g), Channel(color.b),
                           Channel(color.a));
    SDL_RenderClear(&renderer);
}

}  // namespace corvela::backends
