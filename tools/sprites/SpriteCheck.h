#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace corvela::sprites {

// Everything wrong with one sprite file for the game, empty when nothing is: the size
// attributes the sprite catalog reads, a viewBox that matches them, features the rasteriser
// would skip, whether it loads at the given scale with the size it claims, whether it draws
// anything, whether it stays inside its box, and, for sprites the game tints, whether it is
// white or light grey.
std::vector<std::string> CheckSprite(std::string_view name, std::string_view svg, float scale);

}  // namespace corvela::sprites
