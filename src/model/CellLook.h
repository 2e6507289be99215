#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "model/Board.h"
#include "model/Point.h"

namespace corvela {

// The four sides of a cell; a link on a side runs to the neighbour there.
enum class Side : std::uint8_t { Up, Down, Left, Right };
inline constexpr std::array<Side, 4> kSides{Side::Up, Side::Down, Side::Left, Side::Right};
// Where `neighbour` lies as seen from `cell`; none unless they touch in a row or column.
std::optional<Side> SideOf(const Point& cell, const Point& neighbour);

// Everything a cell shows of the paths, the stroke being drawn and the hint being laid; the
// view sets its parts from it and from nothing else. Colours are path numbers (0: idle).
struct CellLook {
    // The number of the path drawing the link from this cell to each side (kSides order);
    // 0 where no link is drawn. A link belongs to the cell it leaves.
    std::array<std::int32_t, 4> links{};

    // The disc of a numbered cell: untouched for empty and bridge cells, idle, one colour, or
    // split into a sector per path reaching an endpoint that takes several.
    enum class Disc : std::uint8_t { None, Idle, Circle, Halves, Thirds, Quarters };
    Disc disc = Disc::None;
    // The number of each sector (the circle's in the first), in the order of the split
    // disc's own parts.
    std::array<std::int32_t, 4> sectors{};
    float turn = 0;  // degrees, of a split disc
    float flip = 1;  // 1, or -1 for a disc of halves mirrored

    // A bridge's deck along its axis: blank, cleared to show the planks, or in the colour of
    // the path along it, where it came on (under) and where it went off (over).
    enum class Piece : std::uint8_t { Blank, Clear, Entry, Exit };
    // left_small, right_small, left_big, right_big: the left pieces on the side of the
    // lower row or column.
    std::array<Piece, 4> deck{};
    std::int32_t deckNumber = 0;

    bool operator==(const CellLook&) const = default;
};

// The look of the cell at `p` with the board's paths and the stroke `trail` on the field.
CellLook LookOf(const Board& board, const Trail& trail, const Point& p);

}  // namespace corvela
