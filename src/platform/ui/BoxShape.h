#pragma once

#include "platform/engine/Affine2D.h"

namespace corvela::ui {

// A transform read as rotation and scale (no shear): what box-drawing renderers need.
struct BoxShape {
    float rotation = 0;  // degrees, counter-clockwise
    float scaleX = 1;    // lengths, always positive
    float scaleY = 1;
    bool mirrored = false;
};

BoxShape BoxShapeOf(const engine::Affine2D& transform);

}  // namespace corvela::ui
