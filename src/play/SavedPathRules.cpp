/*
 * Tallies saved paths, in their order, against one entry per field cell and stops at the first
 * clash, returning its text. Each path first claims the cells it passes, then its endpoint, so the
 * result rests on what earlier paths have claimed. The points must already lie inside the field
 * and each path needs at least one cell after its start, since nothing here checks either.
 */
#include "play/SavedPathRules.h"

#include <cstdint>

namespace corvela {

namespace {

struct CellUse {
    std::int32_t paths = 0;  // paths through the cell, or ending on it for an endpoint
    bool across = false;     // a bridge passed from left to right or back
    bool along = false;      // a bridge passed from top to bottom or back
};

// The neighbours on the walk decide the direction: an equal X means the same row, an equal Y the
// same column. Going 1-0, 1-1, 1-2 marks the bridge at 1-1 as across; a second path 0-1, 1-1, 2-1
// then marks it along, which is accepted unless greedy.
std::optional<std::string> CheckBridge(const Point& before, const Point& bridge, const Point& after,
                                       bool greedy, CellUse& use) {
    const bool straight = (before.X == bridge.X && after.X == bridge.X) ||
                          (before.Y == bridge.Y && after.Y == bridge.Y);
    if (!straight) {
        return "a path turns on the bridge at " + bridge.ToString();
    }
    // In the Greedy pack a bridge is taken like any cell.
    if (greedy && use.paths > 0) {
        return "two paths share the bridge at " + bridge.ToString();
    }
    bool& way = before.X == bridge.X ? use.across : use.along;
    if (way) {
        return "two paths cross the bridge at " + bridge.ToString() + " the same way";
    }
    way = true;
    ++use.paths;
    return std::nullopt;
}

}  // namespace

std::optional<std::string> CheckPathsTogether(const std::vector<std::shared_ptr<Path>>& paths,
                                              const Field& level) {
    std::vector<CellUse> uses(level.CellCount());
    const bool greedy = level.IsGreedyMode();
    for (const auto& path : paths) {
        const auto& cells = path->midPoints;
        // The last cell is left out: it is the endpoint, counted below against its own limit.
        for (std::size_t i = 0; i + 1 < cells.size(); ++i) {
            const Point& p = cells[i];
            const CellModel& cell = level.Cell(p);
            CellUse& use = uses[level.IndexOf(p)];
            if (cell.Value != 0 || cell.IsEnd) {
                return "a path runs through the number or endpoint at " + p.ToString();
            }
            if (cell.IsBridge) {
                // midPoints does not hold the start cell, so the first cell's predecessor comes
                // from startPoint.
                const Point& before = i == 0 ? path->startPoint : cells[i - 1];
                if (auto error = CheckBridge(before, p, cells[i + 1], greedy, use)) {
                    return error;
                }
            } else if (use.paths++ > 0) {
                return "two paths share the cell " + p.ToString();
            }
        }
        const Point& end = cells.back();
        const CellModel& endpoint = level.Cell(end);
        const std::int32_t room = greedy ? endpoint.InputCount : 1;
        // Counts first, then compares: with room for 3, the third path passes and the fourth is
        // refused.
        if (++uses[level.IndexOf(end)].paths > room) {
            return "the endpoint at " + end.ToString() + " takes " + std::to_string(room) +
                   (room == 1 ? " path" : " paths") + ", not more";
        }
    }
    return std::nullopt;
}

}  // namespace corvela
