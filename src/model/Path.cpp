/*
 * Gives paths their equality, their text form and the test for conflicts between two of them. The
 * conflict test compares the cells after each start pairwise and asks the field about bridges and
 * endpoint capacity.
 */
#include "model/Path.h"

#include "model/Field.h"

namespace corvela {

Point Path::PreEndPoint() const {
    // A path of 2 goes straight from start to endpoint; the size test also keeps the index below
    // from wrapping on an unfinished path.
    if (StartValue == 2 || midPoints.size() < 2) {
        return startPoint;
    }
    return midPoints[midPoints.size() - 2];
}

bool Path::Equals(const Path& other) const {
    return StartValue == other.StartValue && startPoint == other.startPoint &&
           midPoints == other.midPoints;
}

std::string Path::ToString() const {
    std::string text = std::to_string(StartValue) + " ";
    for (const Point& p : midPoints) {
        text += p.ToString();
        text += ' ';
    }
    return text;
}

bool Path::IsCrossed(const Path& p1, const Path& p2, const Field& field,
                     const UsedCountSource& usedCount) {
    // Two ways for the same start number exclude each other even when they share no later cell.
    if (p1.startPoint == p2.startPoint) {
        return true;
    }
    const bool bridges = IsBridges(field.Diff());
    const bool greedy = field.IsGreedyMode();
    for (std::size_t i = 0; i < p1.midPoints.size(); ++i) {
        const Point& a = p1.midPoints[i];
        for (std::size_t j = 0; j < p2.midPoints.size(); ++j) {
            const Point& b = p2.midPoints[j];
            if (!(a == b)) {
                continue;
            }
            if (bridges && field.Contains(b) && field.Cell(b).IsBridge) {
                continue;
            }
            if (greedy && i + 1 == p1.midPoints.size() && j + 1 == p2.midPoints.size() &&
                field.Contains(b)) {
                const std::int32_t capacity = field.Cell(b).InputCount;
                if (capacity >= 2 && usedCount(b) < capacity) {
                    // Both paths end here, so all their earlier cells have been compared and no
                    // conflict can follow.
                    return false;
                }
            }
            return true;
        }
    }
    return false;
}

}  // namespace corvela
