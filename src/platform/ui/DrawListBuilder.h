#pragma once

#include "platform/engine/DrawList.h"
#include "platform/engine/View.h"

namespace corvela::engine {
class World;
}

namespace corvela::ui {

// Every enabled widget of an active object, back to front: by depth, ties by creation order.
engine::DrawList BuildDrawList(const engine::World& world, const engine::View& view);

}  // namespace corvela::ui
