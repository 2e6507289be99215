#pragma once

#include "platform/engine/Component.h"

namespace corvela::engine {
class ComponentRegistry;
class GameObject;
class World;
struct View;
}  // namespace corvela::engine

namespace corvela::ui {

// Marks the close button of a pop-up or list: while it is shown on screen, the back key
// presses it, so that what is open closes before the screen under it hears the key.
class BackKeyButton : public engine::Component {
  public:
    static void Register(engine::ComponentRegistry& registry);
};

// The topmost BackKeyButton shown on screen, or null.
engine::GameObject* TopShownBackKeyButton(const engine::World& world, const engine::View& view);

// Clicks the topmost shown BackKeyButton's buttons; false when none is shown.
bool PressShownBackKeyButton(const engine::World& world, const engine::View& view);

}  // namespace corvela::ui
