#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "model/Path.h"
#include "model/Point.h"

namespace corvela {

class Field;

// One start number of the level with every path it could take.
class StartPoint {
  public:
    explicit StartPoint(const Point& locPoint) : LocPoint(locPoint) {}

    Point LocPoint;
    std::int32_t Value = 0;
    // Candidates in the order the enumeration finds them. Shared, because solutions and the
    // search hold on to them; never changed once the candidates are final.
    std::vector<std::shared_ptr<const Path>> Paths;

    // Extends the path under construction in every permitted way and records each finished
    // candidate. `points` starts with the start cell and is as it was on return.
    void CalculateOptions(std::vector<Point>& points, const Field& field);
    void AddPath(const std::vector<Point>& points, const Field& field);

    static bool IsPointValid(const Point& p, const Field& field);
    // In a Bridges level a path must leave a bridge on the side opposite to where it entered.
    static bool IsBridgeValid(const Point& lastCell, const std::optional<Point>& last2Cell,
                              const Point& nextP, const Field& field);
};

// Above, below, left, right: the candidates' order depends on it.
inline constexpr Point kNeighbourSteps[4] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

}  // namespace corvela
