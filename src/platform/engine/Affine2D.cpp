/*
 * Builds, composes and inverts plane maps held as a matrix with columns (a, b) and (c, d) plus a
 * translation.
 */
#include "platform/engine/Affine2D.h"

#include <cmath>
#include <numbers>

namespace corvela::engine {

Affine2D Affine2D::FromTrs(Vec2 position, float degrees, Vec2 scale) {
    const double radians = static_cast<double>(degrees) * std::numbers::pi / 180.0;
    const auto cosine = static_cast<float>(std::cos(radians));
    const auto sine = static_cast<float>(std::sin(radians));
    // Scale (2, 3) turned by 90 degrees gives about a=0, b=2, c=-3, d=0, so (1, 0) lands on (0, 2)
    // before the move.
    return {cosine * scale.x, sine * scale.x, -sine * scale.y,
            cosine * scale.y, position.x,     position.y};
}

// The result applies inner first and then this map, so a parent's map stands to the left of its
// child's.
Affine2D Affine2D::operator*(const Affine2D& inner) const {
    return {a * inner.a + c * inner.b,        b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,        b * inner.c + d * inner.d,
            a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
}

std::optional<Affine2D> Affine2D::Inverse() const {
    const float det = Determinant();
    if (std::fabs(det) < 1e-12f) {
        return std::nullopt;
    }
    const float ia = d / det;
    const float ib = -b / det;
    const float ic = -c / det;
    const float id = a / det;
    return Affine2D{ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

}  // namespace corvela::engine
