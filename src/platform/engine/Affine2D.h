#pragma once

#include <optional>

#include "platform/engine/Vec.h"

namespace corvela::engine {

// A 2D affine map: x' = a·x + c·y + tx, y' = b·x + d·y + ty. Parent chains of position,
// rotation and scale compose into one of these, mirroring included.
struct Affine2D {
    float a = 1;
    float b = 0;
    float c = 0;
    float d = 1;
    float tx = 0;
    float ty = 0;

    // Scale first, then rotate (degrees, counter-clockwise), then move.
    static Affine2D FromTrs(Vec2 position, float degrees, Vec2 scale);

    Affine2D operator*(const Affine2D& inner) const;
    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    float Determinant() const { return a * d - b * c; }
    // None when the map flattens the plane (a zero scale), so nothing can be hit through it.
    std::optional<Affine2D> Inverse() const;
};

}  // namespace corvela::engine
