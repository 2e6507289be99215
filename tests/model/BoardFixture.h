#pragma once

#include <memory>
#include <vector>

#include "LevelFixture.h"
#include "model/Board.h"

namespace corvela::testing {

// The 3 at 0-0 reaches the endpoint at 0-2, the 4 at 1-0 the endpoint at 1-1 the long way.
inline constexpr const char* kThreeAndFour =
    "3 0 +1 0 0\n"
    "4 +1 0 0 0\n"
    "0 0 0 0 0\n"
    "0 0 0 0 0\n"
    "0 0 0 0 0\n";

inline std::shared_ptr<const Path> MakePath(const std::vector<Point>& cells,
                                            std::int32_t endValue = 2) {
    auto path = std::make_shared<Path>(static_cast<std::int32_t>(cells.size()));
    path->EndValue = endValue;
    path->startPoint = cells.front();
    path->midPoints.assign(cells.begin() + 1, cells.end());
    return path;
}

// The level with these paths drawn, in this order.
inline Board MakeBoard(const char* text, Difficulty diff,
                       const std::vector<std::vector<Point>>& paths = {}) {
    Board board(std::make_shared<const Field>(MustRead(text, diff).field));
    for (const auto& cells : paths) {
        board.paths.push_back(MakePath(cells));
    }
    return board;
}

// The stroke in progress over these cells.
inline Trail MakeTrail(const Board& board, const std::vector<Point>& cells) {
    Trail trail;
    trail.points = cells;
    trail.number = cells.empty() ? 0 : board.Cell(cells.front()).Value;
    trail.endValue = cells.empty() ? 0 : board.Cell(cells.back()).Value;
    return trail;
}

}  // namespace corvela::testing
