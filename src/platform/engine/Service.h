#pragma once

#include "platform/engine/Component.h"

namespace corvela::engine {

class ComponentRegistry;

// Keeps its object across scene loads. A scene loaded again brings a second one; that copy
// destroys its own object at once, so the first stays.
class Service : public Component {
  public:
    void Awake() override;

    static void Register(ComponentRegistry& registry);
};

}  // namespace corvela::engine
