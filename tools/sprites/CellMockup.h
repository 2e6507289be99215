#pragma once

#include "SpriteLibrary.h"
#include "Surface.h"

namespace corvela::sprites {

// A piece of field composed from the sprites the way the game places them: discs, straight
// runs and turns, a path along a bridge with another passing under it, a bridge with blank
// overlay, an idle number, a number 1 with its tinted tile, and split discs of two, three and
// four paths. pixelsPerUnit is the screen's scale (1 for a 450 wide screen).
SurfacePtr BuildCellMockup(const SpriteLibrary& library, float pixelsPerUnit);

}  // namespace corvela::sprites
