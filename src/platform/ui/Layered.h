#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"

namespace corvela::ui {

// Marks an object, and everything under it, as drawn over other controls on purpose (a badge
// on a button, a caption laid on a picture): the screens' layout check lets it overlap.
class Layered : public engine::Component {
  public:
    static void Register(engine::ComponentRegistry& registry) { registry.Add<Layered>("Layered"); }
};

}  // namespace corvela::ui
