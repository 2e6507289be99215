/*
 * Picks the panel's scale by field size, smaller for larger fields.
 */
#include "model/FieldGeometry.h"

namespace corvela {

std::optional<float> FieldScale(Difficulty diff) {
    // GetFieldSize gives 5 for unknown values, so they must be turned away first.
    if (!DifficultyFromInt(ToInt(diff))) {
        return std::nullopt;
    }
    switch (GetFieldSize(diff)) {
        case 5:
            return 1.18f;
        case 6:
            return 1.0f;
        case 7:
            return 0.85f;
        default:
            return 0.73f;
    }
}

}  // namespace corvela
