#pragma once

#include <functional>

#include "model/Point.h"
#include "platform/engine/Engine.h"

namespace corvela::bench {

// A touch on the centre of a cell of the play screen's field.
void TouchCell(engine::Engine& engine, engine::TouchEvent::Phase phase, const Point& cell);

// Waits for the level's search, then draws every path of its first solution but the last, as
// a player would, with a frame after each; false when the search gave nothing to draw.
bool DrawAllButOnePath(engine::Engine& engine, const std::function<void()>& frame);

// The cells of the last path of the first solution, start to endpoint; empty when none.
std::vector<Point> LastSolutionPath();

}  // namespace corvela::bench
