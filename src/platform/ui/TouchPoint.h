#pragma once

#include "platform/engine/Vec.h"

namespace corvela::engine {
class GameObject;
}

namespace corvela::ui {

// Where a finger would touch the object, in world units: the centre of its collider's box,
// else of its widget's rectangle, else its position.
engine::Vec2 TouchPointOf(const engine::GameObject& object);

}  // namespace corvela::ui
