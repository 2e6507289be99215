/*
 * Holds a colour as four floats, opaque white by default, without clamping them.
 */
#pragma once

namespace corvela::engine {

// RGBA, each 0..1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    friend constexpr bool operator==(const Color&, const Color&) = default;
};

}  // namespace corvela::engine
