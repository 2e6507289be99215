/*
 * Checks how text is measured and made to fit a given space. TextWidth measures a single line,
 * WrapToWidth puts line feeds in place of blanks, and FitLabelText changes a label's text and font
 * size until both limits hold. The tests compare widths with each other or with a limit instead of
 * fixed numbers, so they don't depend on exact glyph widths.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/ui/Label.h"
#include "platform/ui/TextMetrics.h"

namespace corvela::ui {
namespace {

// A line feed at the very end adds no empty last line, and an empty text gives no lines at all.
std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

TEST(TextWidth, GrowsWithTheFontAndTheGlyphsOwnWidths) {
    EXPECT_FLOAT_EQ(TextWidth("", 20), 0);
    EXPECT_FLOAT_EQ(TextWidth("MMMM", 40), 2 * TextWidth("MMMM", 20));
    EXPECT_GT(TextWidth("MMMM", 20), TextWidth("iiii", 20)) << "a fixed width per character";
    // Cyrillic has its own widths, not one per byte of its two-byte form.
    EXPECT_NEAR(TextWidth("подсказка", 20), TextWidth("podskazka", 20),
                0.2f * TextWidth("podskazka", 20));
    EXPECT_FLOAT_EQ(MeasureText("[F6B53D]+1[-] hint", 20, 1.2f).width, TextWidth("+1 hint", 20))
        << "colour tags take no room";
}

struct WrapCase {
    const char* text;
    float maxWidth;
};

TEST(WrapToWidth, BreaksAtBlanksWithinTheWidthAndKeepsLineFeeds) {
    for (const WrapCase c : {WrapCase{"+1 подсказка бесплатно", 150},
                             WrapCase{"Rate the game if you like it, it helps a lot", 200},
                             WrapCase{"Хотите видеть персонализированную рекламу?", 320},
                             WrapCase{"first line\nsecond line that is a good deal longer", 160}}) {
        SCOPED_TRACE(c.text);
        const std::string wrapped = WrapToWidth(c.text, 24, c.maxWidth);
        std::string rejoined;
        for (const std::string& line : LinesOf(wrapped)) {
            EXPECT_LE(TextWidth(line, 24), c.maxWidth) << line;
            // Each break took the place of one blank, so joining the lines with blanks has to give
            // the text back, once its own line feeds are turned into blanks too.
            rejoined += (rejoined.empty() ? "" : " ") + line;
        }
        std::string original = c.text;
        for (char& ch : original) {
            ch = ch == '\n' ? ' ' : ch;
        }
        EXPECT_EQ(rejoined, original) << "no word lost or split";
        EXPECT_GT(LinesOf(wrapped).size(), 1U);
    }
    EXPECT_EQ(WrapToWidth("short", 24, 300), "short");
    EXPECT_EQ(WrapToWidth("a\nb", 24, 300), "a\nb");
}

TEST(FitLabelText, ShrinksWhatWrappingCannotFitAndStartsAgainFromTheScenesSize) {
    Label label;
    label.SetFontSize(30);
    // There is no blank to break at, so only a smaller font can make this fit, and the text must
    // come back unchanged.
    FitLabelText(label, "1000000000/150", 150);
    EXPECT_LT(label.FontSize(), 30);
    EXPECT_LE(MeasureText(label.Text(), label.FontSize(), label.LineSpacing()).width, 150);
    EXPECT_EQ(label.Text(), "1000000000/150");

    // The label was shrunk by the call before. Fitting from that smaller size would leave every
    // later text small as well.
    FitLabelText(label, "12/150", 150);
    EXPECT_FLOAT_EQ(label.FontSize(), 30) << "a short text is drawn at the scene's size again";

    // Too many lines for the height: smaller, so that more words go on a line.
    FitLabelText(label, "one two three four five six seven eight nine ten", 200, 80);
    // Measured on the label's stored text, line feeds included, at the size that was chosen for
    // it.
    const TextSize size = MeasureText(label.Text(), label.FontSize(), label.LineSpacing());
    EXPECT_LE(size.width, 200);
    EXPECT_LE(size.height, 80);
    EXPECT_LT(label.FontSize(), 30);
}

}  // namespace
}  // namespace corvela::ui
