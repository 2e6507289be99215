#include "model/CellLook.h"

#include <algorithm>
#include <vector>

namespace corvela {

namespace {

std::size_t IndexOf(Side side) {
    return static_cast<std::size_t>(side);
}

// A path or the stroke, as the cells it runs through in order, with its number.
struct Run {
    std::vector<Point> cells;
    std::int32_t number = 0;
};

std::vector<Run> RunsOf(const Board& board, const Trail& trail) {
    std::vector<Run> runs;
    runs.reserve(board.paths.size() + 1);
    for (const auto& path : board.paths) {
        Run run{{path->startPoint}, path->StartValue};
        run.cells.insert(run.cells.end(), path->midPoints.begin(), path->midPoints.end());
        runs.push_back(std::move(run));
    }
    // The stroke comes last: an endpoint lists it after the paths already there.
    if (!trail.Empty()) {
        runs.push_back({trail.points, trail.number});
    }
    return runs;
}

void SetLinks(CellLook& look, const std::vector<Run>& runs, const Point& p) {
    for (const Run& run : runs) {
        for (std::size_t i = 0; i + 1 < run.cells.size(); ++i) {
            if (run.cells[i] == p) {
                if (const std::optional<Side> side = SideOf(p, run.cells[i + 1])) {
                    look.links[IndexOf(*side)] = run.number;
                }
            }
        }
    }
}

void SetDeck(CellLook& look, const std::vector<Run>& runs, const Point& p, std::int32_t angle) {
    using Piece = CellLook::Piece;
    look.deck.fill(Piece::Blank);
    const bool alongRow = angle == 0;
    for (const Run& run : runs) {
        const auto at = std::find(run.cells.begin(), run.cells.end(), p);
        if (at == run.cells.end() || at == run.cells.begin()) {
            continue;
        }
        const Point& before = *(at - 1);
        if ((before.X == p.X) != alongRow) {
            continue;  // across the bridge: it passes under the deck
        }
        const bool fromLowSide = alongRow ? before.Y < p.Y : before.X < p.X;
        const bool goesOn = at + 1 != run.cells.end();
        // left_small, right_small, left_big, right_big
        if (fromLowSide) {
            look.deck[2] = Piece::Entry;
            look.deck[0] = Piece::Clear;
            if (goesOn) {
                look.deck[1] = Piece::Exit;
                look.deck[3] = Piece::Clear;
            }
        } else {
            look.deck[3] = Piece::Entry;
            look.deck[1] = Piece::Clear;
            if (goesOn) {
                look.deck[0] = Piece::Exit;
                look.deck[2] = Piece::Clear;
            }
        }
        look.deckNumber = run.number;
        return;
    }
}

// Two paths at an endpoint: the disc's halves turned to the sides they come from, the first
// path's half towards its side.
void SetHalves(CellLook& look, Side a, Side b) {
    const auto either = [a, b](Side one, Side other) {
        return (a == one && b == other) || (a == other && b == one);
    };
    const auto towards = [a](Side side) { return a == side ? 1.0f : -1.0f; };
    if (either(Side::Left, Side::Right)) {
        look.turn = 0;
        look.flip = towards(Side::Left);
    } else if (either(Side::Up, Side::Down)) {
        look.turn = 90;
        look.flip = towards(Side::Down);
    } else if (either(Side::Down, Side::Right)) {
        look.turn = 45;
        look.flip = towards(Side::Down);
    } else if (either(Side::Up, Side::Left)) {
        look.turn = 45;
        look.flip = towards(Side::Left);
    } else if (either(Side::Up, Side::Right)) {
        look.turn = -45;
        look.flip = towards(Side::Up);
    } else if (either(Side::Down, Side::Left)) {
        look.turn = -45;
        look.flip = towards(Side::Left);
    }
}

// Three paths: the disc turned so that its three sectors face the three sides they come from.
void SetThirds(CellLook& look, const std::vector<std::pair<Side, std::int32_t>>& ends) {
    const auto comesFrom = [&ends](Side side) {
        return std::any_of(ends.begin(), ends.end(),
                           [side](const auto& end) { return end.first == side; });
    };
    // The sector each side colours, for the four turns: unturned right, left, down.
    struct Turn {
        Side missing;
        std::int32_t degrees;
        std::array<int, 4> sectorOf;  // by Side: Up, Down, Left, Right; -1 none
    };
    static constexpr Turn kTurns[] = {
        {Side::Up, 0, {-1, 2, 1, 0}},
        {Side::Left, 90, {0, 1, -1, 2}},
        {Side::Down, 180, {2, -1, 0, 1}},
        {Side::Right, 270, {1, 0, 2, -1}},
    };
    for (const Turn& turn : kTurns) {
        if (comesFrom(turn.missing)) {
            continue;
        }
        look.turn = static_cast<float>(turn.degrees);
        for (const auto& [side, number] : ends) {
            if (const int sector = turn.sectorOf[IndexOf(side)]; sector >= 0) {
                look.sectors[static_cast<std::size_t>(sector)] = number;
            }
        }
        return;
    }
}

void SetEndpointDisc(CellLook& look, const Board& board, const std::vector<Run>& runs,
                     const Point& p) {
    using Disc = CellLook::Disc;
    std::vector<std::pair<Side, std::int32_t>> ends;
    for (const Run& run : runs) {
        if (run.cells.size() >= 2 && run.cells.back() == p) {
            const std::optional<Side> side = SideOf(p, run.cells[run.cells.size() - 2]);
            ends.emplace_back(side.value_or(Side::Up), run.number);
        }
    }
    if (ends.empty()) {
        look.disc = Disc::Idle;
        return;
    }
    const CellModel& cell = board.Cell(p);
    if (!board.IsGreedy() || cell.InputCount < 2 || ends.size() == 1) {
        // One path: a plain disc in its colour, or the split disc of an endpoint that takes
        // more, both halves alike.
        const bool split = board.IsGreedy() && cell.InputCount >= 2;
        look.disc = split ? Disc::Halves : Disc::Circle;
        look.sectors = {ends.front().second, split ? ends.front().second : 0, 0, 0};
        return;
    }
    if (ends.size() == 2) {
        look.disc = Disc::Halves;
        look.sectors = {ends[0].second, ends[1].second, 0, 0};
        SetHalves(look, ends[0].first, ends[1].first);
        return;
    }
    if (ends.size() == 3) {
        look.disc = Disc::Thirds;
        SetThirds(look, ends);
        return;
    }
    look.disc = Disc::Quarters;
    // Unturned: up, right, down, left.
    static constexpr std::array<std::size_t, 4> kQuarterOf{0, 2, 3, 1};  // by Side
    for (std::size_t i = 0; i < ends.size() && i < 4; ++i) {
        look.sectors[kQuarterOf[IndexOf(ends[i].first)]] = ends[i].second;
    }
}

}  // namespace

std::optional<Side> SideOf(const Point& cell, const Point& neighbour) {
    if (neighbour.Y == cell.Y && neighbour.X == cell.X - 1) {
        return Side::Up;
    }
    if (neighbour.Y == cell.Y && neighbour.X == cell.X + 1) {
        return Side::Down;
    }
    if (neighbour.X == cell.X && neighbour.Y == cell.Y - 1) {
        return Side::Left;
    }
    if (neighbour.X == cell.X && neighbour.Y == cell.Y + 1) {
        return Side::Right;
    }
    return std::nullopt;
}

CellLook LookOf(const Board& board, const Trail& trail, const Point& p) {
    CellLook look;
    if (!board.Contains(p)) {
        return look;
    }
    const std::vector<Run> runs = RunsOf(board, trail);
    SetLinks(look, runs, p);
    const CellModel& cell = board.Cell(p);
    if (cell.IsBridge) {
        SetDeck(look, runs, p, cell.Angle);
    }
    if (cell.IsEnd) {
        SetEndpointDisc(look, board, runs, p);
    } else if (cell.Value != 0) {
        // A start number: lit by its path or by the stroke drawn from it.
        look.disc = CellLook::Disc::Idle;
        for (const Run& run : runs) {
            if (run.cells.front() == p) {
                look.disc = CellLook::Disc::Circle;
                look.sectors[0] = run.number;
            }
        }
    }
    return look;
}

}  // namespace corvela
