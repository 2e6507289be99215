/*
 * Answers questions about the paths on the field by scanning them again on each call. RunsThrough
 * and WayOver examine one path; the Board queries run such scans over the public paths list and
 * dereference its entries, so a null pointer must not be put there. PairCount and EndCounts walk
 * the field and give zero or an empty list when none is set.
 */
#include "model/Board.h"

#include <algorithm>

namespace corvela {

bool RunsThrough(const Path& path, const Point& p) {
    return path.startPoint == p ||
           std::find(path.midPoints.begin(), path.midPoints.end(), p) != path.midPoints.end();
}

BridgeWay WayOver(const Path& path, const Point& bridge) {
    // A path crosses a bridge straight, so the step onto it says which way.
    Point previous = path.startPoint;
    // The start cell is not compared, so a path that merely begins on the bridge gives None.
    // Coming from (2,1) onto (2,2) keeps X and gives AlongRow; coming from (1,2) gives
    // AlongColumn.
    for (const Point& m : path.midPoints) {
        if (m == bridge) {
            return previous.X == bridge.X ? BridgeWay::AlongRow : BridgeWay::AlongColumn;
        }
        previous = m;
    }
    return BridgeWay::None;
}

bool Trail::Holds(const Point& p) const {
    return std::find(points.begin(), points.end(), p) != points.end();
}

std::shared_ptr<Path> Trail::ToPath() const {
    auto path = std::make_shared<Path>(number);
    path->EndValue = endValue;
    if (!points.empty()) {
        path->startPoint = points.front();
        path->midPoints.assign(points.begin() + 1, points.end());
    }
    return path;
}

std::int32_t Board::EndsAt(const Point& p) const {
    return static_cast<std::int32_t>(
        std::count_if(paths.begin(), paths.end(), [&p](const auto& path) {
            // The empty check must come first, as back() on an empty vector is undefined.
            return !path->midPoints.empty() && path->midPoints.back() == p;
        }));
}

bool Board::Holds(const Point& p) const {
    return std::any_of(paths.begin(), paths.end(),
                       [&p](const auto& path) { return RunsThrough(*path, p); });
}

std::int32_t Board::Crossings(const Point& p, BridgeWay way) const {
    // WayOver also gives None for paths that miss p; RunsThrough keeps those out when None is
    // asked for.
    return static_cast<std::int32_t>(std::count_if(
        paths.begin(), paths.end(),
        [&](const auto& path) { return RunsThrough(*path, p) && WayOver(*path, p) == way; }));
}

bool Board::Links(const Point& from, const Point& to) const {
    return std::any_of(paths.begin(), paths.end(), [&](const auto& path) {
        Point previous = path->startPoint;
        for (const Point& next : path->midPoints) {
            if (previous == from && next == to) {
                return true;
            }
            previous = next;
        }
        return false;
    });
}

std::int32_t Board::PairCount() const {
    if (!field_) {
        return 0;
    }
    std::int32_t pairs = 0;
    for (std::int32_t r = 0; r < field_->FieldSize(); ++r) {
        for (std::int32_t c = 0; c < field_->FieldSize(); ++c) {
            const CellModel& cell = field_->Cell(r, c);
            // Endpoints may carry a positive Value too, so IsEnd has to rule them out.
            pairs += cell.Value > 0 && !cell.IsEnd ? 1 : 0;
        }
    }
    return pairs;
}

bool Board::Complete() const {
    const std::int32_t pairs = PairCount();
    // Without the first test a board with no field and no paths would count as complete.
    return pairs > 0 && static_cast<std::int32_t>(paths.size()) == pairs;
}

std::optional<std::size_t> Board::LastPathThrough(const Point& p) const {
    // Testing before the decrement keeps the unsigned index from wrapping: three paths give 2, 1,
    // 0.
    for (std::size_t i = paths.size(); i-- > 0;) {
        if (RunsThrough(*paths[i], p)) {
            return i;
        }
    }
    return std::nullopt;
}

std::vector<std::int32_t> Board::EndCounts() const {
    std::vector<std::int32_t> counts;
    if (!field_) {
        return counts;
    }
    counts.reserve(field_->CellCount());
    for (std::int32_t r = 0; r < field_->FieldSize(); ++r) {
        for (std::int32_t c = 0; c < field_->FieldSize(); ++c) {
            counts.push_back(EndsAt({r, c}));
        }
    }
    return counts;
}

}  // namespace corvela
