/*
 * Turns a path into a bit mask plus two cell indices. The constructor copies each cell's
 * InputCount by the same index, so comparing keys needs no field lookup, while KeyOf still reads
 * the field, which must outlive the rule.
 */
#include "model/CrossingKey.h"

#include "model/Field.h"

namespace corvela {

CrossingRule::CrossingRule(const Field& field)
    : field_(field),
      greedy_(field.IsGreedyMode()),
      bridgesShareable_(IsBridges(field.Diff())),
      capacity_(field.CellCount()) {
    for (std::int32_t r = 0; r < field.FieldSize(); ++r) {
        for (std::int32_t c = 0; c < field.FieldSize(); ++c) {
            const Point p(r, c);
            capacity_[field.IndexOf(p)] = field.Cell(p).InputCount;
        }
    }
}

CrossingKey CrossingRule::KeyOf(const Path& path) const {
    CrossingKey key;
    key.start = static_cast<std::int32_t>(field_.IndexOf(path.startPoint));
    if (path.midPoints.empty()) {
        key.end = key.start;
        return key;
    }
    // The last cell is left out of the mask, so that a shared endpoint is judged by HasRoom and
    // not as an overlap.
    for (std::size_t i = 0; i + 1 < path.midPoints.size(); ++i) {
        const Point& p = path.midPoints[i];
        if (bridgesShareable_ && field_.Cell(p).IsBridge) {
            continue;
        }
        key.cells |= std::uint64_t{1} << field_.IndexOf(p);
    }
    key.end = static_cast<std::int32_t>(field_.IndexOf(path.midPoints.back()));
    return key;
}

}  // namespace corvela
