#pragma once

#include <vector>

#include "platform/engine/Pivot.h"
#include "platform/engine/Vec.h"

namespace corvela::backends {

// A text block's geometry in pixels (origin top left, y down), before any rotation.
struct TextBlockLayout {
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
    // The top-left corner of every run, line by line.
    std::vector<std::vector<engine::Vec2>> runs;
};

// Places lines of runs of the given pixel widths so that the block's pivot point sits at
// `anchor`. Each line box is `lineBox` high, lines start `lineAdvance` apart; lines line up on
// the pivot's side (left, centre or right).
TextBlockLayout LayOutText(const std::vector<std::vector<float>>& runWidths, float lineBox,
                           float lineAdvance, engine::Pivot pivot, engine::Vec2 anchor);

}  // namespace corvela::backends
