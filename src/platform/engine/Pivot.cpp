/*
 * Reads pivot names from scene files and turns a pivot into geometry: first a fraction of the
 * size, then a rectangle placed around the object's position.
 */
#include "platform/engine/Pivot.h"

#include <array>
#include <nlohmann/json.hpp>
#include <string_view>
#include <utility>

namespace corvela::engine {

namespace {

// Names match exactly, including case. A new pivot needs an entry here, a case in PivotFraction
// and a mention in the error text of Read.
constexpr std::array<std::pair<std::string_view, Pivot>, 9> kNames = {{
    {"TopLeft", Pivot::TopLeft},
    {"Top", Pivot::Top},
    {"TopRight", Pivot::TopRight},
    {"Left", Pivot::Left},
    {"Center", Pivot::Center},
    {"Right", Pivot::Right},
    {"BottomLeft", Pivot::BottomLeft},
    {"Bottom", Pivot::Bottom},
    {"BottomRight", Pivot::BottomRight},
}};

}  // namespace

Vec2 PivotFraction(Pivot pivot) {
    switch (pivot) {
        case Pivot::TopLeft:
            return {0, 1};
        case Pivot::Top:
            return {0.5f, 1};
        case Pivot::TopRight:
            return {1, 1};
        case Pivot::Left:
            return {0, 0.5f};
        case Pivot::Center:
            return {0.5f, 0.5f};
        case Pivot::Right:
            return {1, 0.5f};
        case Pivot::BottomLeft:
            return {0, 0};
        case Pivot::Bottom:
            return {0.5f, 0};
        case Pivot::BottomRight:
            return {1, 0};
    }
    // Reached only by a value that is none of the enumerators.
    return {0.5f, 0.5f};
}

Rect RectAround(Pivot pivot, float width, float height) {
    const Vec2 f = PivotFraction(pivot);
    // Shifts the rectangle so that the pivot lands on (0, 0). Top with 100 by 40 has the fraction
    // (0.5, 1), giving left -50, bottom -40, right 50, top 0.
    return {-f.x * width, -f.y * height, (1 - f.x) * width, (1 - f.y) * height};
}

std::string FieldCodec<Pivot>::Read(const nlohmann::json& value, Pivot& out, LoadContext&) {
    // A value that is not a text gets the same error as an unknown name, and out is left as it
    // was.
    if (value.is_string()) {
        for (const auto& [name, pivot] : kNames) {
            if (value.get<std::string>() == name) {
                out = pivot;
                return {};
            }
        }
    }
    return "a pivot is one of TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, "
           "BottomRight";
}

}  // namespace corvela::engine
