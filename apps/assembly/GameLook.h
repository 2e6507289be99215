#pragma once

#include "platform/engine/Color.h"

namespace corvela {

// The game's background, shown wherever a scene draws nothing (beside a portrait layout on a
// wide window).
inline constexpr engine::Color kBackground{0x14 / 255.0f, 0x1A / 255.0f, 0x29 / 255.0f, 1};

}  // namespace corvela
