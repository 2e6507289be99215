#pragma once

#include "platform/ui/DrawList.h"

namespace corvela::engine {

// Draws one frame's draw list; the core makes a new list every frame.
class Renderer {
  public:
    virtual ~Renderer() = default;
    virtual void Draw(const ui::DrawList& list) = 0;
};

}  // namespace corvela::engine
