#pragma once

#include <array>
#include <string_view>

namespace corvela::sprites {

// Sprites the game colours by multiplying them with a colour, so they are drawn white with
// light grey shading at most.
inline constexpr std::array<std::string_view, 27> kTintedSprites = {"cell",
                                                                    "dot",
                                                                    "dot_white",
                                                                    "line_left",
                                                                    "line_right",
                                                                    "line_up",
                                                                    "line_down",
                                                                    "corner_ur",
                                                                    "corner_ul",
                                                                    "corner_dr",
                                                                    "corner_dl",
                                                                    "bridge_small",
                                                                    "bridge_big",
                                                                    "bridge_left_small",
                                                                    "bridge_left_big",
                                                                    "bridge_right_small",
                                                                    "bridge_right_big",
                                                                    "half1_p1",
                                                                    "half1_p2",
                                                                    "half2_p1",
                                                                    "half2_p2",
                                                                    "half2_p3",
                                                                    "half3_p1",
                                                                    "half3_p2",
                                                                    "half3_p3",
                                                                    "half3_p4",
                                                                    "bar"};

// The cell template is scaled by this, so its parts are drawn at four times their size on
// screen.
inline constexpr float kCellScale = 0.25f;

bool IsTinted(std::string_view name);

// Tinted sprites, the bridge picture and the endpoint mark: everything inside a cell.
bool IsCellPart(std::string_view name);

}  // namespace corvela::sprites
