#pragma once

#include "platform/engine/DrawList.h"

namespace corvela::engine {

// Draws one frame's draw list; the core makes a new list every frame and draws it only when it
// differs from the last one drawn (or the renderer is not settled).
class Renderer {
  public:
    virtual ~Renderer() = default;
    virtual void Draw(const DrawList& list) = 0;
    // The last frame was drawn with stand-ins (a raster of a nearby size, say) that a few more
    // frames of the same list would replace: draw it again even though nothing changed.
    virtual bool Unsettled() const { return false; }
    // Called while the host has nothing to do: one piece of work that a later frame would do
    // (a raster of something not yet on screen); false when none is left.
    virtual bool PrepareAhead() { return false; }
};

}  // namespace corvela::engine
