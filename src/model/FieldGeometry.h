#pragma once

#include <cstdint>
#include <optional>

#include "model/Difficulty.h"

namespace corvela {

// Where the cells of a field sit inside the field panel, in UI units.
inline constexpr float kCellPitch = 66.8f;
// The field's centre lies this far above the panel's origin.
inline constexpr float kFieldRaise = 20.0f;

// (a - 1) / 2 for odd a: 1 for 3, 2 for 5, 3 for 7.
constexpr std::int32_t GetCofOdd(std::int32_t a) {
    return (a - 1) / 2;
}
// a - 1 for even a: 3 for 4, 5 for 6, 7 for 8.
constexpr std::int32_t GetCofEven(std::int32_t a) {
    return a - 1;
}

// (size - 1) x 33.4: 133.6 for 5, 167 for 6, 200.4 for 7, 233.8 for 8.
constexpr float FieldCentreOffset(std::int32_t fieldSize) {
    return fieldSize % 2 == 1 ? kCellPitch * static_cast<float>(GetCofOdd(fieldSize))
                              : (kCellPitch / 2.0f) * static_cast<float>(GetCofEven(fieldSize));
}

struct CellPosition {
    float x = 0.0f;
    float y = 0.0f;
};

constexpr CellPosition CellLocalPosition(std::int32_t row, std::int32_t column,
                                         std::int32_t fieldSize) {
    const float offset = FieldCentreOffset(fieldSize);
    return {static_cast<float>(column) * kCellPitch - offset,
            offset - static_cast<float>(row) * kCellPitch + kFieldRaise};
}

// The field panel's scale per field size; none for a value outside the table.
std::optional<float> FieldScale(Difficulty diff);

}  // namespace corvela
