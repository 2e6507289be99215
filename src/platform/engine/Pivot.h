#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "platform/engine/FieldCodec.h"
#include "platform/engine/Vec.h"

namespace corvela::engine {

// The point of a rectangle (a widget's, a block of text's) that sits at its object's position
// and stays put when the size changes: with Left the rectangle extends to the right of the
// position.
enum class Pivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// Where the pivot lies in the rectangle, from its bottom-left corner: (0, 0) to (1, 1).
Vec2 PivotFraction(Pivot pivot);

// Axis-aligned, in an object's own space.
struct Rect {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    bool Contains(Vec2 p) const {
        return p.x >= left && p.x <= right && p.y >= bottom && p.y <= top;
    }
    Vec2 Center() const { return {(left + right) / 2, (bottom + top) / 2}; }
};

Rect RectAround(Pivot pivot, float width, float height);

template <>
struct FieldCodec<Pivot> {
    static std::string Read(const nlohmann::json& value, Pivot& out, LoadContext&);
};

}  // namespace corvela::engine
