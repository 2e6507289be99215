/*
 * Lists the changes that could shut out a rival solution, then draws among them by weight until
 * one succeeds. A single call makes at most one change, so the caller has to search again to learn
 * whether the level is now unique. The path indices kept in the moves stay valid because the
 * blueprint changes only in the step that returns true.
 */
#include "Repair.h"

#include <algorithm>

#include "PathLayer.h"

namespace corvela::generator {

namespace {

enum class MoveKind { StretchOntoRival, NewPathOnRival, Stretch, Flip, Split };

// Which fields count depends on the kind: `cell` is -1 for Flip and Split, `at` matters only to
// Split, and NewPathOnRival ignores `path`.
struct Move {
    MoveKind kind;
    std::size_t path = 0;
    bool atStart = false;
    std::int32_t cell = -1;
    std::size_t at = 0;
};

bool Adjacent(const Blueprint& blueprint, std::int32_t a, std::int32_t b) {
    const std::int32_t dr = blueprint.Row(a) - blueprint.Row(b);
    const std::int32_t dc = blueprint.Column(a) - blueprint.Column(b);
    // The squared distance is 1 only for cells that share a side; diagonal cells give 2 and a cell
    // with itself 0.
    return dr * dr + dc * dc == 1;
}

// A path end moved onto `cell`, within the plan's lengths; a shared endpoint stays put.
void AddStretches(const Blueprint& blueprint, std::size_t p, std::int32_t cell, MoveKind kind,
                  const LayoutPlan& plan, std::vector<Move>& moves) {
    const auto& path = blueprint.Paths()[p];
    if (static_cast<std::int32_t>(path.size()) >= plan.maxLength) {
        return;
    }
    if (Adjacent(blueprint, cell, path.front())) {
        moves.push_back({kind, p, true, cell, 0});
    }
    if (Adjacent(blueprint, cell, path.back()) && blueprint.PathsEndingAt(path.back()) == 1) {
        moves.push_back({kind, p, false, cell, 0});
    }
}

std::uint32_t WeightOf(MoveKind kind) {
    // Taking a cell the rival needs is the surest; reshaping a path is the fallback.
    switch (kind) {
        case MoveKind::StretchOntoRival:
            return 8;
        case MoveKind::NewPathOnRival:
            return 4;
        case MoveKind::Stretch:
        case MoveKind::Flip:
        case MoveKind::Split:
            return 1;
    }
    return 1;
}

}  // namespace

bool BreakRival(Blueprint& blueprint, const std::vector<std::vector<std::int32_t>>& rival,
                Random& random, const LayoutPlan& plan) {
    const auto& paths = blueprint.Paths();
    std::vector<Move> moves;
    for (const auto& path : rival) {
        for (const std::int32_t cell : path) {
            if (blueprint.Role(cell) != CellRole::Free) {
                continue;
            }
            for (std::size_t p = 0; p < paths.size(); ++p) {
                AddStretches(blueprint, p, cell, MoveKind::StretchOntoRival, plan, moves);
            }
            moves.push_back({MoveKind::NewPathOnRival, 0, false, cell, 0});
        }
    }
    for (std::size_t p = 0; p < paths.size(); ++p) {
        // A path that the rival draws cell for cell the same is left alone, since reshaping it
        // would not bear on where the two solutions differ.
        if (std::find(rival.begin(), rival.end(), paths[p]) != rival.end()) {
            continue;
        }
        for (std::int32_t cell = 0; cell < blueprint.CellCount(); ++cell) {
            if (blueprint.Role(cell) == CellRole::Free) {
                AddStretches(blueprint, p, cell, MoveKind::Stretch, plan, moves);
            }
        }
        // Flipping moves the endpoint to the other end, which would take it away from other paths
        // that share it.
        if (blueprint.PathsEndingAt(paths[p].back()) == 1) {
            moves.push_back({MoveKind::Flip, p, false, -1, 0});
        }
        // The first piece would have at + 1 cells and the second size - at - 1. For 6 cells and a
        // minimum of 3, only at = 2 passes, giving 3 and 3. Both cells at the cut must be Middle,
        // which rules out a bridge there.
        for (std::size_t at = 1; at + 2 < paths[p].size(); ++at) {
            const auto minimum = static_cast<std::size_t>(std::max(2, plan.minLength));
            if (at + 1 >= minimum && paths[p].size() - at - 1 >= minimum &&
                blueprint.Role(paths[p][at]) == CellRole::Middle &&
                blueprint.Role(paths[p][at + 1]) == CellRole::Middle) {
                moves.push_back({MoveKind::Split, p, false, -1, at});
            }
        }
    }
    PathLayer layer(blueprint, random, plan);
    while (!moves.empty()) {
        std::vector<std::uint32_t> weights;
        weights.reserve(moves.size());
        for (const Move& move : moves) {
            weights.push_back(WeightOf(move.kind));
        }
        // Weights are per move, not per kind, so many plain stretches together can outweigh one
        // move of weight 8.
        const std::size_t pick = random.Weighted(weights);
        const Move move = moves[pick];
        switch (move.kind) {
            case MoveKind::StretchOntoRival:
            case MoveKind::Stretch:
                blueprint.ExtendPath(move.path, move.atStart, move.cell);
                return true;
            case MoveKind::NewPathOnRival:
                if (layer.LayPathFrom(move.cell)) {
                    return true;
                }
                break;
            case MoveKind::Flip:
                blueprint.FlipPath(move.path);
                return true;
            case MoveKind::Split:
                blueprint.SplitPath(move.path, move.at);
                return true;
        }
        // Only a failed NewPathOnRival gets here. Dropping it makes the list shorter each time, so
        // the loop ends.
        moves.erase(moves.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    return false;
}

}  // namespace corvela::generator
