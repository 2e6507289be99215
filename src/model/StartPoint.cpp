#include "model/StartPoint.h"

#include <algorithm>
#include <cstdlib>

#include "model/Field.h"

namespace corvela {

namespace {

bool Holds(const std::vector<Point>& points, const Point& p) {
    return std::find(points.begin(), points.end(), p) != points.end();
}

}  // namespace

void StartPoint::CalculateOptions(std::vector<Point>& points, const Field& field) {
    const Point last = points.back();
    std::optional<Point> last2;
    if (points.size() >= 2) {
        last2 = points[points.size() - 2];
    }
    const bool needsMiddle = static_cast<std::int32_t>(points.size()) < Value - 1;
    for (const Point& step : kNeighbourSteps) {
        const Point next(last.X + step.X, last.Y + step.Y);
        if (!IsBridgeValid(last, last2, next, field) || !IsPointValid(next, field)) {
            continue;
        }
        const CellModel& cell = field.Cell(next);
        if (needsMiddle ? cell.Value != 0 : !cell.IsEnd) {
            continue;
        }
        if (Holds(points, next)) {
            continue;
        }
        points.push_back(next);
        if (needsMiddle) {
            CalculateOptions(points, field);
        } else {
            AddPath(points, field);
        }
        points.pop_back();
    }
}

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
    return std::abs(lastCell.X - last2Cell->X) == std::abs(lastCell.X - nextP.X) &&
           std::abs(lastCell.Y - last2Cell->Y) == std::abs(lastCell.Y - nextP.Y);
}

}  // namespace corvela
