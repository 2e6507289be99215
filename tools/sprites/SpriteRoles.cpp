/*
 * Looks names up in the fixed sprite list; an unknown name is neither tinted nor a cell part.
 */
#include "SpriteRoles.h"

#include <algorithm>

namespace corvela::sprites {

bool IsTinted(std::string_view name) {
    return std::find(kTintedSprites.begin(), kTintedSprites.end(), name) != kTintedSprites.end();
}

bool IsCellPart(std::string_view name) {
    return IsTinted(name) || name == "bridge" || name == "x_mark";
}

}  // namespace corvela::sprites
