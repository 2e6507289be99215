#pragma once

namespace corvela::ui::font {

// The game's font, in its own units: what a text needs to be measured without the font file.
struct Advance {
    int codePoint;
    int advance;
};

extern const int kUnitsPerEm;
extern const int kAscent;
extern const int kDescent;
// For a character the table lacks.
extern const int kFallbackAdvance;
extern const Advance kAdvances[];
extern const int kAdvanceCount;

}  // namespace corvela::ui::font
