/*
 * Turns the widths of text runs into pixel positions by summing each line, sizing the block from
 * the widest line and the line count, moving it so its pivot meets the anchor, and then placing
 * the runs of each line side by side.
 */
#include "layout/TextLayout.h"

#include <algorithm>
#include <numeric>

namespace corvela::backends {

TextBlockLayout LayOutText(const std::vector<std::vector<float>>& runWidths, float lineBox,
                           float lineAdvance, engine::Pivot pivot, engine::Vec2 anchor) {
    TextBlockLayout block;
    if (runWidths.empty()) {
        return block;
    }
    std::vector<float> lineWidths;
    lineWidths.reserve(runWidths.size());
    for (const auto& line : runWidths) {
        lineWidths.push_back(std::accumulate(line.begin(), line.end(), 0.0f));
    }
    block.width = *std::max_element(lineWidths.begin(), lineWidths.end());
    // Three lines with an advance of 20 and a box of 24 make 2 * 20 + 24 = 64. The early return
    // above keeps `size() - 1` from wrapping.
    block.height = static_cast<float>(runWidths.size() - 1) * lineAdvance + lineBox;
    // The pivot's fraction counts from the bottom left, y up.
    const engine::Vec2 fraction = engine::PivotFraction(pivot);
    block.left = anchor.x - fraction.x * block.width;
    block.top = anchor.y - (1 - fraction.y) * block.height;
    for (std::size_t i = 0; i < runWidths.size(); ++i) {
        // In a block 100 wide, a line of 60 starts 20 in at a fraction of 0.5.
        float x = block.left + (block.width - lineWidths[i]) * fraction.x;
        const float y = block.top + static_cast<float>(i) * lineAdvance;
        auto& line = block.runs.emplace_back();
        for (float width : runWidths[i]) {
            line.push_back({x, y});
            x += width;
        }
    }
    return block;
}

}  // namespace corvela::backends
