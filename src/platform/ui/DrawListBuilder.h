#pragma once

#include "platform/engine/View.h"
#include "platform/ui/DrawList.h"

namespace corvela::engine {
class World;
}

namespace corvela::ui {

// Every enabled widget of an active object, back to front: by depth, ties by creation order.
DrawList BuildDrawList(const engine::World& world, const engine::View& view);

}  // namespace corvela::ui
