#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/DrawList.h"

namespace corvela::ui {

// Label colour markup: "[RRGGBB]" or "[RRGGBBAA]" starts a colour, "[-]" returns to the one
// before; they nest. A tag without its partner, or one that is not exactly six or eight hex
// digits, is shown as text. A markup colour's alpha is multiplied by the base alpha, so that
// a fading label fades its coloured words too. Line feeds stay in the runs' text.
std::vector<engine::TextRun> ParseMarkup(std::string_view text, const engine::Color& base);

// Runs split into lines at line feeds; a colour carries on across a line feed.
std::vector<std::vector<engine::TextRun>> SplitLines(const std::vector<engine::TextRun>& runs);

}  // namespace corvela::ui
