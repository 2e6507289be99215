/*
 * Converts points between screen pixels, with rows going down, and world units around the camera,
 * with y going up.
 */
#include "platform/engine/View.h"

namespace corvela::engine {

Vec2 View::ScreenToWorld(Vec2 pixels) const {
    const float unitsPerPixel = 1 / PixelsPerUnit();
    // On a 480 by 800 screen at size 1, pixel (240, 0) lies 400 units above the camera's centre.
    return {center.x + (pixels.x - screenWidth / 2) * unitsPerPixel,
            center.y + (screenHeight / 2 - pixels.y) * unitsPerPixel};
}

Vec2 View::WorldToScreen(Vec2 world) const {
    const float pixelsPerUnit = PixelsPerUnit();
    return {screenWidth / 2 + (world.x - center.x) * pixelsPerUnit,
            screenHeight / 2 - (world.y - center.y) * pixelsPerUnit};
}

}  // namespace corvela::engine
