#pragma once

#include <cstdint>

namespace corvela {

// The puzzle's view of one square of the field; the scene's cell adds its looks on top.
struct CellModel {
    std::int32_t X = 0;  // row
    std::int32_t Y = 0;  // column
    // Start number; for an endpoint the file's number, or 2 once a single-path endpoint's
    // state is updated; 0 for empty and bridge cells.
    std::int32_t Value = 0;
    std::int32_t Angle = 0;       // bridges: 0 horizontal, 90 vertical
    std::int32_t InputCount = 1;  // paths an endpoint accepts
    std::int32_t InputUsed = 0;
    std::int32_t InputRlyUsed = 0;
    bool IsBridge = false;
    bool IsEnd = false;
    bool Opened = false;
    bool Pressed = false;
    bool Used = false;
};

}  // namespace corvela
