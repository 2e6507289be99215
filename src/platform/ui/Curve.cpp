/*
 * Shapes a tween's progress with quarter or half waves of sine and cosine, and reads a curve's
 * name from JSON.
 */
#include "platform/ui/Curve.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <numbers>

namespace corvela::ui {

float Evaluate(Curve curve, float progress) {
    const double t = progress;
    switch (curve) {
        case Curve::Linear:
            return progress;
        case Curve::EaseIn:
            // Starts slowly: progress 0.5 gives about 0.29, where EaseOut gives about 0.71.
            return static_cast<float>(1 - std::cos(t * std::numbers::pi / 2));
        case Curve::EaseOut:
            return static_cast<float>(std::sin(t * std::numbers::pi / 2));
        case Curve::EaseInOut:
            // Slow at both ends: 0.25 gives about 0.15 and 0.5 gives 0.5.
            return static_cast<float>(0.5 - 0.5 * std::cos(t * std::numbers::pi));
    }
    return progress;
}

}  // namespace corvela::ui

namespace corvela::engine {

std::string FieldCodec<ui::Curve>::Read(const nlohmann::json& value, ui::Curve& out, LoadContext&) {
    if (value == "Linear") {
        out = ui::Curve::Linear;
    } else if (value == "EaseIn") {
        out = ui::Curve::EaseIn;
    } else if (value == "EaseOut") {
        out = ui::Curve::EaseOut;
    } else if (value == "EaseInOut") {
        out = ui::Curve::EaseInOut;
    } else {
        // An unknown name leaves `out` unchanged and returns a message; a known one returns an
        // empty string.
        return "a curve is Linear, EaseIn, EaseOut or EaseInOut";
    }
    return {};
}

}  // namespace corvela::engine
