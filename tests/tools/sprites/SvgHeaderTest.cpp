/*
 * Pins down how ReadSvgHeader takes width, height and viewBox from the root tag and how WithCanvas
 * rewrites them. Rejected inputs are checked for a part of the problem text as well as for the
 * absent header, so a refusal for the wrong reason fails too. The last test reads the rewritten
 * text back with the same reader.
 */
#include <gtest/gtest.h>

#include <string>

#include "SvgHeader.h"

namespace corvela::sprites {
namespace {

// One input gathers the awkward forms: an XML declaration in front, stroke-width before width, a
// line break inside the tag, single quotes, a px suffix and a comma in the viewBox. A plain search
// for "width" would find the 3 of stroke-width.
TEST(SvgHeaderTest, ReadsSizeAndViewBox) {
    const auto read = ReadSvgHeader(
        "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" stroke-width=\"3\"\n"
        "  width=\"267\" height='110px' viewBox=\"0,0 267 110\"><rect/></svg>");
    ASSERT_TRUE(read.header) << read.problem;
    EXPECT_FLOAT_EQ(read.header->width, 267);
    EXPECT_FLOAT_EQ(read.header->height, 110);
    EXPECT_FLOAT_EQ(read.header->viewBoxX, 0);
    EXPECT_FLOAT_EQ(read.header->viewBoxWidth, 267);
    EXPECT_FLOAT_EQ(read.header->viewBoxHeight, 110);
}

TEST(SvgHeaderTest, SizesOfInnerElementsAreNotTheSprites) {
    const auto read =
        ReadSvgHeader("<svg viewBox=\"0 0 10 10\"><rect width=\"10\" height=\"10\"/></svg>");
    EXPECT_FALSE(read.header);
    EXPECT_EQ(read.problem, "no width attribute");
}

TEST(SvgHeaderTest, RejectsSizesTheCatalogCannotRead) {
    // Each row spoils one thing in an otherwise readable header. The svgx row rules out matching
    // the tag by its first letters, and the last row shows that a tag which never closes counts as
    // no svg element.
    const struct {
        const char* svg;
        const char* problem;
    } cases[] = {
        {"<svg width=\"0\" height=\"10\" viewBox=\"0 0 10 10\">", "width \"0\" is not"},
        {"<svg width=\"-4\" height=\"10\" viewBox=\"0 0 10 10\">", "width \"-4\" is not"},
        {"<svg width=\"10em\" height=\"10\" viewBox=\"0 0 10 10\">", "width \"10em\" is not"},
        {"<svg width=\"10\" height=\"\" viewBox=\"0 0 10 10\">", "height \"\" is not"},
        {"<svg width=\"10\" viewBox=\"0 0 10 10\">", "no height attribute"},
        {"<svg width=\"10\" height=\"10\" viewBox=\"0 0 10\">", "viewBox \"0 0 10\" is not"},
        {"<svg width=\"10\" height=\"10\" viewBox=\"0 0 10 0\">", "viewBox \"0 0 10 0\" is not"},
        {"<svg width=\"10\" height=\"10\" viewBox=\"0 0 10 10 4\">", "is not four numbers"},
        {"<svgx width=\"10\" height=\"10\" viewBox=\"0 0 10 10\">", "no svg element"},
        {"<svg width=\"10\" height=\"10\"", "no svg element"},
    };
    for (const auto& c : cases) {
        const auto read = ReadSvgHeader(c.svg);
        EXPECT_FALSE(read.header) << c.svg;
        EXPECT_NE(read.problem.find(c.problem), std::string::npos)
            << c.svg << " gave: " << read.problem;
    }
}

TEST(SvgHeaderTest, WithCanvasReplacesOnlyTheRootSize) {
    const std::string svg =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"20\" "
        "viewBox=\"0 0 40 20\"><rect width=\"40\" height=\"20\"/></svg>";
    // Adds 8 units on every side: 40 + 16 = 56, 20 + 16 = 36, with the origin at -8. The inner
    // rect has the root's old size on purpose of the comparison below, which fails if its numbers
    // change too.
    const std::string wide = WithCanvas(svg, 56, 36, -8, -8, 56, 36);
    EXPECT_EQ(wide,
              "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"56\" height=\"36\" "
              "viewBox=\"-8 -8 56 36\"><rect width=\"40\" height=\"20\"/></svg>");
    const auto read = ReadSvgHeader(wide);
    ASSERT_TRUE(read.header);
    EXPECT_FLOAT_EQ(read.header->viewBoxX, -8);
}

}  // namespace
}  // namespace corvela::sprites
