#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/Point.h"

namespace corvela {

class Field;

// How many paths already end at an endpoint, as the crossing rule's Greedy exception sees
// it: the search's own counts on the worker thread, the board's counts of its paths for a hint.
using UsedCountSource = std::function<std::int32_t(const Point&)>;

class Path {
  public:
    explicit Path(std::int32_t startValue) : StartValue(startValue) {}

    std::int32_t StartValue = 0;  // the start number N: the path's length in cells
    std::int32_t EndValue = 0;    // Value of the end cell; 0 in solution copies
    Point startPoint;
    // The cells after the start, in order of travel; a finished path ends on its endpoint.
    std::vector<Point> midPoints;

    // The cell just before the endpoint, for drawing the endpoint's incoming segment.
    Point PreEndPoint() const;

    // EndValue takes no part: a solution copy equals the candidate it came from.
    bool Equals(const Path& other) const;
    friend bool operator==(const Path& a, const Path& b) { return a.Equals(b); }
    std::int32_t GetHashCode() const { return StartValue + EndValue; }
    // "3 0-1 0-2 ": the start number, then every mid point followed by a blank.
    std::string ToString() const;

    // Whether two paths conflict: they share a cell, except a bridge in a Bridges level and,
    // in a Greedy level, a shared endpoint that still has room for another path.
    static bool IsCrossed(const Path& p1, const Path& p2, const Field& field,
                          const UsedCountSource& usedCount);
};

}  // namespace corvela
