#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/EventBinding.h"

namespace corvela::engine {
class ComponentRegistry;
}

namespace corvela::ui {

// Calls its handler on a click: a touch on its object's collider that is released on that
// collider without having moved far.
class Button : public engine::Component {
  public:
    engine::EventBinding<>& Clicked() { return clicked_; }

    static void Register(engine::ComponentRegistry& registry);

  private:
    engine::EventBinding<> clicked_;
};

}  // namespace corvela::ui
