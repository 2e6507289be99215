/*
 * Turns marked-up texts into coloured runs and compares the whole result. A table feeds
 * ParseMarkup a text and a base colour, and a separate test cuts finished runs into lines with
 * SplitLines. The expected colours carry the base's alpha of 0.5, so a parser that lost the fade
 * would fail.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/ui/Markup.h"

namespace corvela::ui {
namespace {

using engine::Color;

constexpr Color kBase{1, 1, 1, 0.5f};  // a label half faded
constexpr Color kRed{1, 0, 0, 0.5f};
constexpr Color kGreen{0, 1, 0, 0.5f};
// The tag's alpha is multiplied by the base's: hex 80 is 128, and 128 / 255 * 0.5 is about 0.251.
// A six-digit tag counts as alpha 1 and so ends at 0.5.
constexpr Color kClearBlue{0, 0, 1, 128.0f / 255.0f * 0.5f};  // "[0000FF80]", half faded

struct MarkupCase {
    const char* name;
    const char* text;
    std::vector<engine::TextRun> runs;
};

class MarkupTest : public ::testing::TestWithParam<MarkupCase> {};

TEST_P(MarkupTest, ParsesColoursAndShowsBrokenMarkupAsText) {
    EXPECT_EQ(ParseMarkup(GetParam().text, kBase), GetParam().runs);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, MarkupTest,
    ::testing::Values(
        MarkupCase{"Plain", "5x5", {{"5x5", kBase}}}, MarkupCase{"Empty", "", {}},
        MarkupCase{"Colour", "a[FF0000]b[-]c", {{"a", kBase}, {"b", kRed}, {"c", kBase}}},
        MarkupCase{"LowerCaseHex", "[ff0000]b[-]", {{"b", kRed}}},
        MarkupCase{"WithAlpha", "[0000FF80]b[-]", {{"b", kClearBlue}}},
        MarkupCase{"Nested",
                   "[FF0000]r[00FF00]g[-]r[-]w",
                   {{"r", kRed}, {"g", kGreen}, {"r", kRed}, {"w", kBase}}},
        MarkupCase{"CloseWithoutOpen", "a[-]b", {{"a[-]b", kBase}}},
        MarkupCase{"OpenWithoutClose", "[FF0000]red", {{"[FF0000]red", kBase}}},
        MarkupCase{"OneCloseTooMany", "[FF0000]r[-][-]", {{"r", kRed}, {"[-]", kBase}}},
        MarkupCase{"WrongLength", "[FF00]x[-]", {{"[FF00]x[-]", kBase}}},
        MarkupCase{"NotHex", "[GG0000]x[-]", {{"[GG0000]x[-]", kBase}}},
        MarkupCase{"Unclosed", "[FF0000", {{"[FF0000", kBase}}},
        MarkupCase{"Brackets", "[[FF0000]x[-]]", {{"[", kBase}, {"x", kRed}, {"]", kBase}}},
        MarkupCase{"LineFeedKeepsColour", "[FF0000]a\nb[-]", {{"a\nb", kRed}}},
        MarkupCase{"Cyrillic", "[FF0000]Загрузка[-]...", {{"Загрузка", kRed}, {"...", kBase}}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(SplitLinesTest, SplitsRunsAtLineFeedsAndKeepsEmptyLines) {
    // A line feed ends a line, the border between runs does not: these two runs give "a", then "b"
    // and "c" together, then an empty line, then "d".
    const std::vector<engine::TextRun> runs = {{"a\nb", kRed}, {"c\n\nd", kBase}};
    const std::vector<std::vector<engine::TextRun>> lines = SplitLines(runs);
    // Asserted, because the indexing below would read past the end of a shorter result.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], (std::vector<engine::TextRun>{{"a", kRed}}));
    EXPECT_EQ(lines[1], (std::vector<engine::TextRun>{{"b", kRed}, {"c", kBase}}));
    EXPECT_TRUE(lines[2].empty());
    EXPECT_EQ(lines[3], (std::vector<engine::TextRun>{{"d", kBase}}));
}

}  // namespace
}  // namespace corvela::ui
