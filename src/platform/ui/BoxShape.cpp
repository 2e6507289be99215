#include "platform/ui/BoxShape.h"

#include <cmath>
#include <numbers>

namespace corvela::ui {

// The up axis gives the rotation; the x axis then gives the signed horizontal scale, so a
// mirrored image reads as mirrored, not as turned upside down.
BoxShape BoxShapeOf(const engine::Affine2D& m) {
    const double angle = std::atan2(-static_cast<double>(m.c), static_cast<double>(m.d));
    const auto scaleY = static_cast<float>(std::hypot(m.c, m.d));
    const auto scaleX = static_cast<float>(m.a * std::cos(angle) + m.b * std::sin(angle));
    return {static_cast<float>(angle * 180.0 / std::numbers::pi), std::fabs(scaleX), scaleY,
            scaleX < 0};
}

}  // namespace corvela::ui
