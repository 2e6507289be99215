/*
 * Turns a draw list into canvas calls between one begin and one end, converting the engine's units
 * to pixels through a PixelFrame. Sprites that fall off screen are not drawn but collected in
 * unseen_, which PrepareAhead later works through between frames. The list belongs to the latest
 * Draw, so rasters are prepared at the sizes and colours of that frame.
 */
#include "web/WebRenderer.h"

#include <algorithm>
#include <cmath>
#include <variant>
#include <vector>

#include "layout/PixelFrame.h"
#include "layout/TextLayout.h"
#include "web/JsBridge.h"

namespace corvela::backends {

namespace {

// Maps 0 to 1 onto 0 to 255, clamping first: 0.5 gives 127.5, which rounds to 128, and 1.2 gives
// 255.
int Channel(float value) {
    return static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
}

// Half a pixel or less of either side draws nothing worth a raster.
constexpr float kSmallest = 0.5f;

void DrawLabel(const engine::LabelItem& label, const PixelFrame& frame) {
    const float scale = frame.PixelsPerUnit();
    const int pixelSize = static_cast<int>(std::lround(label.fontSize * scale));
    // A font that scales to less than half a pixel rounds to 0 and is not drawn.
    if (pixelSize < 1 || label.lines.empty()) {
        return;
    }
    // Runs are measured at the same whole pixel size they are drawn with, or the layout would not
    // fit the drawn text.
    std::vector<std::vector<float>> widths;
    for (const auto& line : label.lines) {
        auto& lineWidths = widths.emplace_back();
        for (const engine::TextRun& run : line) {
            lineWidths.push_back(
                static_cast<float>(corvela_canvas_text_width(run.text.c_str(), pixelSize)));
        }
    }
    const engine::Vec2 anchor = frame.ToPixels(label.position);
    const TextBlockLayout block =
        LayOutText(widths, static_cast<float>(corvela_canvas_line_box(pixelSize)),
                   label.lineHeight * scale, label.pivot, anchor);
    const bool upright = label.rotation == 0;
    for (std::size_t i = 0; i < label.lines.size(); ++i) {
        for (std::size_t j = 0; j < label.lines[i].size(); ++j) {
            const engine::TextRun& run = label.lines[i][j];
            // A skipped run was still measured above, so it keeps its width in the line and its
            // neighbours stay in place.
            if (run.text.empty() || run.color.a <= 0) {
                continue;
            }
            engine::Vec2 corner = block.runs[i][j];
            // Only upright text is moved to whole pixels; turned text keeps its exact corner, and
            // the page gets the anchor along with the rotation.
            if (upright) {
                corner = {std::round(corner.x), std::round(corner.y)};
            }
            corvela_canvas_text(run.text.c_str(), corner.x, corner.y, pixelSize,
                                Channel(run.color.r), Channel(run.color.g), Channel(run.color.b),
                                std::clamp(run.color.a, 0.0f, 1.0f), label.rotation, anchor.x,
                                anchor.y);
        }
    }
}

}  // namespace

void WebRenderer::DrawSprite(const engine::SpriteItem& sprite, const PixelFrame& frame) {
    const float scale = frame.PixelsPerUnit();
    float width = sprite.size.x * scale;
    float height = sprite.size.y * scale;
    // A side of exactly 0.5 still draws, its raster rounded up to 1.
    if (sprite.color.a <= 0 || width < kSmallest || height < kSmallest) {
        return;
    }
    const int rasterWidth = std::max(1, static_cast<int>(std::lround(width)));
    const int rasterHeight = std::max(1, static_cast<int>(std::lround(height)));
    const int r = Channel(sprite.color.r);
    const int g = Channel(sprite.color.g);
    const int b = Channel(sprite.color.b);
    // The raster size and colours are worked out before this test because the waiting entry needs
    // them too.
    if (frame.OffScreen(sprite.corners)) {
        unseen_.push_back({sprite.sprite, rasterWidth, rasterHeight, r, g, b});
        return;
    }
    const engine::Vec2 center = frame.ToPixels(sprite.center);
    float x = center.x - width / 2;
    float y = center.y - height / 2;
    if (sprite.rotation == 0 && !sprite.mirrored) {
        // Whole pixels keep an upright raster as sharp as it was made.
        x = std::round(x);
        // With its centre at 100, a sprite 47.6 wide starts at 76.2, so it is drawn from 76 with
        // width 48, the same as its raster.
        y = std::round(y);
        width = std::round(width);
        height = std::round(height);
    }
    corvela_canvas_sprite(sprite.sprite.c_str(), x, y, width, height, rasterWidth, rasterHeight,
                          sprite.rotation, sprite.mirrored ? 1 : 0, r, g, b,
                          std::clamp(sprite.color.a, 0.0f, 1.0f));
}

bool WebRenderer::Unsettled() const {
    return corvela_canvas_unsettled() != 0;
}

// Takes entries from the end of the list until the page reports that it had work to do, so one
// call makes at most one raster. Entries that needed no work are dropped on the way, and false
// means the list is used up.
bool WebRenderer::PrepareAhead() {
    while (!unseen_.empty()) {
        const Raster next = std::move(unseen_.back());
        unseen_.pop_back();
        if (corvela_canvas_prepare(next.sprite.c_str(), next.width, next.height, next.r, next.g,
                                   next.b) != 0) {
            return true;
        }
    }
    return false;
}

void WebRenderer::Draw(const engine::DrawList& list) {
    // Entries not yet prepared are dropped here; sprites still off screen are collected again
    // below with their current size and colour.
    unseen_.clear();
    corvela_canvas_begin(Channel(clear_.r), Channel(clear_.g), Channel(clear_.b));
    // A canvas side of 0 counts as 1 pixel and a view height that is not positive as 800, so the
    // frame is never built from zero sizes.
    const PixelFrame frame{static_cast<float>(std::max(1, corvela_canvas_width())),
                           static_cast<float>(std::max(1, corvela_canvas_height())),
                           list.viewHeight > 0 ? list.viewHeight : 800};
    for (const engine::DrawItem& item : list.items) {
        if (const auto* sprite = std::get_if<engine::SpriteItem>(&item.content)) {
            DrawSprite(*sprite, frame);
        } else if (const auto* label = std::get_if<engine::LabelItem>(&item.content)) {
            DrawLabel(*label, frame);
        }
    }
    corvela_canvas_end();
}

}  // namespace corvela::backends
