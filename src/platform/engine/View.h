#pragma once

#include "platform/engine/Vec.h"

namespace corvela::engine {

// What the camera shows on a screen of a given pixel size: at orthographic size 1 the screen's
// height spans 800 units and the width follows the aspect ratio. World origin is at the screen
// centre when the camera sits at the origin; y goes up, pixel rows go down.
struct View {
    static constexpr float kUnitsPerSize = 800;

    Vec2 center;  // the camera's world position
    float orthographicSize = 1;
    float screenWidth = 1;   // pixels
    float screenHeight = 1;  // pixels

    float Height() const { return kUnitsPerSize * orthographicSize; }
    float Width() const { return Height() * screenWidth / screenHeight; }
    float PixelsPerUnit() const { return screenHeight / Height(); }

    Vec2 ScreenToWorld(Vec2 pixels) const;
    Vec2 WorldToScreen(Vec2 world) const;
};

}  // namespace corvela::engine
