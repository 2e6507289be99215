/*
 * Builds a square field whose cells know their own row and column.
 */
#include "model/Field.h"

namespace corvela {

// size_ must stay declared before cells_ and solution_, whose lengths use it.
Field::Field(Difficulty diff)
    : diff_(diff),
      size_(GetFieldSize(diff)),
      cells_(static_cast<std::size_t>(size_ * size_)),
      solution_(static_cast<std::size_t>(size_ * size_), 0) {
    for (std::int32_t r = 0; r < size_; ++r) {
        for (std::int32_t c = 0; c < size_; ++c) {
            CellModel& cell = Cell(r, c);
            cell.X = r;
            cell.Y = c;
        }
    }
}

}  // namespace corvela
