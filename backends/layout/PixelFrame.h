#pragma once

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
};

}  // namespace corvela::backends
