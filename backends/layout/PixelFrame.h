#pragma once

#include <algorithm>
#include <array>

#include "platform/engine/Vec.h"

namespace corvela::backends {

// Where the view's units land on the output's pixels: the view's height fills the output and
// its centre sits at the output's centre, so a window resized between two frames still draws
// undistorted.
struct PixelFrame {
    float pixelWidth = 1;
    float pixelHeight = 1;
    float viewHeight = 800;  // units

    float PixelsPerUnit() const { return pixelHeight / viewHeight; }
    // A view point (origin at the centre, y up) as a pixel position (origin top left, y down).
    engine::Vec2 ToPixels(engine::Vec2 view) const {
        const float scale = PixelsPerUnit();
        return {pixelWidth / 2 + view.x * scale, pixelHeight / 2 - view.y * scale};
    }
    // Whether a quad of view points (a sprite's corners) lies wholly outside the output, with
    // a pixel to spare for rounding.
    bool OffScreen(const std::array<engine::Vec2, 4>& corners) const {
        const engine::Vec2 first = ToPixels(corners[0]);
        float left = first.x;
        float right = first.x;
        float top = first.y;
        float bottom = first.y;
        for (const engine::Vec2& corner : corners) {
            const engine::Vec2 pixel = ToPixels(corner);
            left = std::min(left, pixel.x);
            right = std::max(right, pixel.x);
            top = std::min(top, pixel.y);
            bottom = std::max(bottom, pixel.y);
        }
        return right < -1 || bottom < -1 || left > pixelWidth + 1 || top > pixelHeight + 1;
    }
};

}  // namespace corvela::backends
