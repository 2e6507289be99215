#pragma once

#include "SpriteLibrary.h"
#include "Surface.h"

namespace corvela::sprites {

// Every sprite on a grid over the game's background at its size on screen (cell parts at a
// quarter of their own size), captioned; then the tinted sprites multiplied by path colours;
// then the cell mock-up. pixelsPerUnit is the screen's scale.
SurfacePtr BuildContactSheet(const SpriteLibrary& library, float pixelsPerUnit);

}  // namespace corvela::sprites
