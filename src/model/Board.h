#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "model/CellModel.h"
#include "model/Field.h"
#include "model/Path.h"
#include "model/Point.h"

namespace corvela {

// Whether `p` is the path's start or one of its further cells.
bool RunsThrough(const Path& path, const Point& p);

// Which way a path passes a bridge, by its step onto it: along the bridge's row or along its
// column; none when the path does not pass it. The one rule for drawing, stepping back from
// and taking off a bridge.
enum class BridgeWay { None, AlongRow, AlongColumn };
BridgeWay WayOver(const Path& path, const Point& bridge);

// The stroke in progress: the cells the finger has drawn, its number's cell first.
struct Trail {
    std::vector<Point> points;
    std::int32_t number = 0;    // the start number; 0 while nothing is drawn
    std::int32_t endValue = 0;  // Value of the last cell entered; a step back keeps it

    bool Empty() const { return points.empty(); }
    std::int32_t Length() const { return static_cast<std::int32_t>(points.size()); }
    bool Holds(const Point& p) const;
    // The path the trail would record: its number, its start and every further cell.
    std::shared_ptr<Path> ToPath() const;
};

// The level being played: its cells as the level file gives them and the paths on the field.
// How many paths use an endpoint or a bridge is always counted from the paths, never kept.
class Board {
  public:
    Board() = default;
    explicit Board(std::shared_ptr<const Field> field) : field_(std::move(field)) {}

    // The paths stay: a restored game is laid on the field once it is read.
    void SetField(std::shared_ptr<const Field> field) { field_ = std::move(field); }
    bool HasField() const { return field_ != nullptr; }
    const Field& GetField() const { return *field_; }
    const std::shared_ptr<const Field>& SharedField() const { return field_; }
    bool Contains(const Point& p) const { return field_ && field_->Contains(p); }
    const CellModel& Cell(const Point& p) const { return field_->Cell(p); }
    bool IsGreedy() const { return field_ && field_->IsGreedyMode(); }

    // The paths on the field in the order they came, the one a hint draws last.
    std::vector<std::shared_ptr<const Path>> paths;

    // The paths that end on `p`.
    std::int32_t EndsAt(const Point& p) const;
    // Whether any path runs through `p`.
    bool Holds(const Point& p) const;
    // The paths that pass the bridge at `p` the given way.
    std::int32_t Crossings(const Point& p, BridgeWay way) const;
    // The start numbers of the level: one path each completes it.
    std::int32_t PairCount() const;
    bool Complete() const;
    // Whether a path steps from `from` straight to `to`: the link `from` draws towards `to`.
    bool Links(const Point& from, const Point& to) const;
    // The index of the last path that runs through `p`.
    std::optional<std::size_t> LastPathThrough(const Point& p) const;
    // EndsAt for every cell, row by row: what a Greedy saved game stores.
    std::vector<std::int32_t> EndCounts() const;

  private:
    std::shared_ptr<const Field> field_;
};

}  // namespace corvela
