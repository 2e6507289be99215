/*
 * Feeds small SVG bodies to UnsupportedFeatures and checks the problems it lists. Wrap puts each
 * body into the same plain root element, so differences in the result come from the body. The
 * tests cover a body with nothing to report, unsupported features one at a time, and repeated
 * problems.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "SvgLint.h"

namespace corvela::sprites {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The body goes in as markup, without escaping, so it has to bring its own complete tags.
std::string Wrap(const std::string& body) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\" "
           "viewBox=\"0 0 10 10\">" +
           body + "</svg>";
}

// Both gradients state userSpaceOnUse because leaving it out is itself a problem, as the table in
// the next test shows. The fill url(#a) is accepted since it points inside the same document.
TEST(SvgLintTest, AcceptsWhatTheRasteriserDraws) {
    EXPECT_THAT(UnsupportedFeatures(Wrap(
                    "<!-- <text> in a comment is fine -->"
                    "<defs><linearGradient id=\"a\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" "
                    "y1=\"0\" x2=\"10\" y2=\"0\"><stop offset=\"0\" stop-color=\"#fff\"/>"
                    "</linearGradient><radialGradient id=\"b\" gradientUnits=\"userSpaceOnUse\" "
                    "cx=\"5\" cy=\"5\" r=\"5\"/></defs>"
                    "<g transform=\"rotate(45 5 5)\"><path d=\"M0 0 L10 10\" fill=\"url(#a)\"/>"
                    "<rect width=\"2\" height=\"2\"/><circle r=\"1\"/><ellipse rx=\"1\" "
                    "ry=\"2\"/><line x2=\"3\"/><polyline points=\"0,0 1,1\"/><polygon "
                    "points=\"0,0 1,1 0,1\"/></g>")),
                IsEmpty());
}

TEST(SvgLintTest, NamesEachUnsupportedFeature) {
    const struct {
        const char* body;
        const char* problem;
    } cases[] = {
        {"<text x=\"1\">5</text>", "<text> elements"},
        {"<filter id=\"f\"/>", "<filter> elements"},
        {"<mask id=\"m\"/>", "<mask> elements"},
        {"<clipPath id=\"c\"><rect/></clipPath>", "<clipPath> elements"},
        {"<pattern id=\"p\"/>", "<pattern> elements"},
        {"<style>rect{fill:red}</style>", "<style> elements"},
        {"<image width=\"2\" height=\"2\"/>", "<image> elements"},
        {"<rect class=\"tile\"/>", "class attributes"},
        {"<a><rect/></a>", "<a> elements"},
        {"<rect xlink:href=\"#x\"/>", "links (href)"},
        {"<rect fill=\"url(other.svg#g)\"/>", "a link to another file"},
        {"<linearGradient id=\"g\" x1=\"0\" x2=\"1\"/>", "gradients in bounding-box units"},
    };
    for (const auto& c : cases) {
        // Exactly one problem is allowed for each body, so the rect inside clipPath must add
        // nothing. The gradient row sets no units, and SVG then falls back to the bounding box.
        EXPECT_THAT(UnsupportedFeatures(Wrap(c.body)), ElementsAre(HasSubstr(c.problem))) << c.body;
    }
}

// The two text elements give one entry, while the single use element gives two, one for the
// element and one for its link. ElementsAre also fixes their order.
TEST(SvgLintTest, ListsEveryDifferentProblemOnce) {
    EXPECT_THAT(UnsupportedFeatures(Wrap("<text/><text/><use xlink:href=\"#a\"/>")),
                ElementsAre(HasSubstr("<text>"), HasSubstr("<use>"), HasSubstr("links")));
}

}  // namespace
}  // namespace corvela::sprites
