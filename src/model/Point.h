#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace corvela {

// A cell address: X is the row (0 at the top), Y the column. Nothing changes a point once
// it is made, so it is a plain value and equality is by coordinates.
struct Point {
    std::int32_t X = 0;
    std::int32_t Y = 0;

    constexpr Point() = default;
    constexpr Point(std::int32_t x, std::int32_t y) : X(x), Y(y) {}

    friend constexpr bool operator==(const Point&, const Point&) = default;

    constexpr bool Equals(const Point& other) const { return *this == other; }
    constexpr std::int32_t GetHashCode() const { return X + Y; }
    // "row-column", the form saved games store.
    std::string ToString() const;
};

}  // namespace corvela

template <>
struct std::hash<corvela::Point> {
    std::size_t operator()(const corvela::Point& p) const noexcept {
        return std::hash<std::int64_t>{}((static_cast<std::int64_t>(p.X) << 32) ^
                                         static_cast<std::uint32_t>(p.Y));
    }
};
