#pragma once

#include "platform/engine/Component.h"

namespace corvela::engine {
class ComponentRegistry;
}

namespace corvela::ui {
class Sprite;
}

namespace corvela {

// A disc split into sectors, for an endpoint that several paths reach. Its object is turned
// and mirrored by the cell; the sectors are coloured one by one.
class Half : public engine::Component {
  public:
    ui::Sprite* p1 = nullptr;
    ui::Sprite* p2 = nullptr;
    ui::Sprite* p3 = nullptr;
    ui::Sprite* p4 = nullptr;

    static void Register(engine::ComponentRegistry& registry);
};

}  // namespace corvela
