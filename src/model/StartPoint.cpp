/*
 * Runs the candidate enumeration for a start number in one go, converts a list of points into a
 * stored Path, and checks single steps against field bounds and bridges.
 */
#include "model/StartPoint.h"

#include <atomic>
#include <cstdlib>
#include <limits>

#include "model/CandidateWalk.h"
#include "model/Field.h"

namespace corvela {

void StartPoint::CalculateOptions(std::vector<Point>& points, const Field& field) {
    // Declared before the budget, which keeps a reference to it.
    const std::atomic<bool> never{false};
    WorkBudget budget(WorkBudget::NoDeadline(), never);
    std::uint64_t steps = 0;
    CandidateWalk(*this, field, points)
        .Resume(budget, steps, std::numeric_limits<std::uint64_t>::max(),
                std::numeric_limits<std::size_t>::max());
}

// Needs at least the start cell in `points`. Cells A, B, C store B and C as midPoints, so the end
// cell is included.
void StartPoint::AddPath(const std::vector<Point>& points, const Field& field) {
    auto path = std::make_shared<Path>(Value);
    path->startPoint = LocPoint;
    path->EndValue = field.Cell(points.back()).Value;
    path->midPoints.assign(points.begin() + 1, points.end());
    Paths.push_back(std::move(path));
}

bool StartPoint::IsPointValid(const Point& p, const Field& field) {
    return p.X >= 0 && p.X < field.FieldSize() && p.Y >= 0 && p.Y < field.FieldSize();
}

bool StartPoint::IsBridgeValid(const Point& lastCell, const std::optional<Point>& last2Cell,
                               const Point& nextP, const Field& field) {
    if (!IsBridges(field.Diff()) || !last2Cell || !field.Contains(lastCell) ||
        !field.Cell(lastCell).IsBridge) {
        return true;
    }
    // Entering (2,2) from (2,1), a step to (2,3) matches on both axes; (3,2) does not.
    return std::abs(lastCell.X - last2Cell->X) == std::abs(lastCell.X - nextP.X) &&
           std::abs(lastCell.Y - last2Cell->Y) == std::abs(lastCell.Y - nextP.Y);
}

}  // namespace corvela
