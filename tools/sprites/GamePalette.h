#pragma once

#include <array>

#include "Surface.h"

namespace corvela::sprites {

// The game's colours as docs/art.md lists them.
inline constexpr Colour kBackground = Hex(0x141A29);
inline constexpr Colour kBridgeBlank = Hex(0x2C313E);  // bgColor: the tile over the background
inline constexpr Colour kCaption = Hex(0x9BA7C2);
inline constexpr Colour kBoxOutline = Hex(0x222A3E);

// Colors[0] to Colors[8]: the idle colour and the paths of numbers 1 to 8.
inline constexpr std::array<Colour, 9> kColors = {Hex(0x56627E), Hex(0xCC79A7), Hex(0xEFEBDD),
                                                  Hex(0xD55E00), Hex(0x56B4E9), Hex(0xE69F00),
                                                  Hex(0x0072B2), Hex(0xF0E442), Hex(0x009E73)};

}  // namespace corvela::sprites
