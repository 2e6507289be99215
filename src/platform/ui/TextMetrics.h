#pragma once

#include <string>
#include <string_view>

#include "platform/engine/DrawList.h"

namespace corvela::ui {

class Label;

// Sizes of text in the game's font, in the units of the font size it is drawn at: what the
// renderers draw, without their rasters, so that the screens can fit their texts by width.
// Kerning and hinting are left out; they move a line by a few per cent at most.
float TextWidth(std::string_view utf8, float fontSize);
// One line box, ascent to descent.
float LineBoxHeight(float fontSize);

struct TextSize {
    float width = 0;
    float height = 0;
};
// A drawn label's block, as the renderers lay it out.
TextSize MeasureLabel(const engine::LabelItem& label);
// A label's text with its markup, at its own font size and line spacing, unscaled.
TextSize MeasureText(std::string_view text, float fontSize, float lineSpacing);

// Breaks `text` at blanks into lines no wider than `maxWidth` at that font size; a word wider
// than a line stands alone. Line feeds of the text stay. Colour markup is measured as drawn.
std::string WrapToWidth(std::string_view text, float fontSize, float maxWidth);

// Gives the label `text`, wrapped to `maxWidth`; where the words still do not fit (a long
// word, too many lines for `maxHeight`, 0 for any height), the font shrinks until they do,
// to half the label's size at the least. The label keeps the font size it was made with as
// the size it starts from, however often it is fitted.
void FitLabelText(Label& label, std::string_view text, float maxWidth, float maxHeight = 0);

}  // namespace corvela::ui
