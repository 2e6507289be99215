#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/CellModel.h"
#include "model/Difficulty.h"
#include "model/Point.h"

namespace corvela {

// The cells of one level and the numbers its file gives them, indexed [row, column].
class Field {
  public:
    explicit Field(Difficulty diff);

    Difficulty Diff() const { return diff_; }
    std::int32_t FieldSize() const { return size_; }
    bool IsGreedyMode() const { return IsGreedy(diff_); }

    bool Contains(const Point& p) const {
        return p.X >= 0 && p.X < size_ && p.Y >= 0 && p.Y < size_;
    }
    // Row-major index of a cell inside the field; callers check Contains first.
    std::size_t IndexOf(const Point& p) const {
        return static_cast<std::size_t>(p.X) * static_cast<std::size_t>(size_) +
               static_cast<std::size_t>(p.Y);
    }
    std::size_t CellCount() const { return cells_.size(); }

    CellModel& Cell(const Point& p) { return cells_[IndexOf(p)]; }
    const CellModel& Cell(const Point& p) const { return cells_[IndexOf(p)]; }
    CellModel& Cell(std::int32_t row, std::int32_t column) { return Cell(Point(row, column)); }
    const CellModel& Cell(std::int32_t row, std::int32_t column) const {
        return Cell(Point(row, column));
    }

    // GameFieldSolution: the start number or endpoint number of the file, 0 otherwise.
    std::int32_t& Solution(const Point& p) { return solution_[IndexOf(p)]; }
    std::int32_t Solution(const Point& p) const { return solution_[IndexOf(p)]; }

  private:
    Difficulty diff_;
    std::int32_t size_;
    std::vector<CellModel> cells_;
    std::vector<std::int32_t> solution_;
};

}  // namespace corvela
