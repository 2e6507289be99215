#pragma once

#include "platform/engine/Pivot.h"

namespace corvela::ui {

// The toolkit lays widgets out by the engine's pivots.
using engine::Pivot;
using engine::PivotFraction;
using engine::Rect;
using engine::RectAround;

}  // namespace corvela::ui
