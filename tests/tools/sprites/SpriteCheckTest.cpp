/*
 * Runs CheckSprite on SVG fixtures and compares the problems it returns with a table of
 * expectations. A row names the file, the sprite name it is checked under and the scale, so one
 * drawing can stand for several sprites: red_disc.svg is refused as dot_white but accepted as
 * star. An empty expectation means no problem at all.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>

#include "SpriteCheck.h"

namespace corvela::sprites {
namespace {

std::string Fixture(const std::string& file) {
    std::ifstream in(std::string(CORVELA_TEST_DATA_DIR) + "/" + file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // Catches a fixture that could not be opened. An empty file still passes, because copying an
    // empty buffer sets the fail bit on the output stream and not on this one.
    EXPECT_TRUE(in) << file;
    return text.str();
}

// The pointers refer to string literals in the table below, which live as long as the program.
struct Case {
    const char* file;
    const char* spriteName;  // decides whether the tint rule applies
    float scale;
    const char* problem;  // a part of the one expected problem; empty for none
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.file << " as " << c.spriteName << " at scale " << c.scale;
}

class SpriteCheckTest : public ::testing::TestWithParam<Case> {};

TEST_P(SpriteCheckTest, ReportsExactlyTheExpectedProblem) {
    const Case& c = GetParam();
    const auto problems = CheckSprite(c.spriteName, Fixture(c.file), c.scale);
    if (std::string(c.problem).empty()) {
        EXPECT_THAT(problems, ::testing::IsEmpty());
    } else {
        // ElementsAre with one matcher wants exactly one problem, so an extra report fails the
        // test even when the expected one is there.
        EXPECT_THAT(problems, ::testing::ElementsAre(::testing::HasSubstr(c.problem)));
    }
}

// Where a fixture appears at several scales, the expected outcome is the same at each, so the
// scale alone must not create or hide a problem.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, SpriteCheckTest,
    ::testing::Values(Case{"good.svg", "button", 1, ""}, Case{"good.svg", "button", 3, ""},
                      Case{"good.svg", "button", 1.5f, ""},
                      Case{"white_disc.svg", "dot_white", 2, ""},
                      // The tint rule holds for the sprites the game colours, and only for them.
                      Case{"red_disc.svg", "dot_white", 1, "is not white or light grey"},
                      Case{"red_disc.svg", "half3_p2", 1, "is not white or light grey"},
                      Case{"red_disc.svg", "star", 1, ""},
                      Case{"good.svg", "line_right", 1, "is not white or light grey"},
                      Case{"sizeless.svg", "panel", 1, "no width attribute"},
                      Case{"percent_height.svg", "panel", 1, "is not a positive number"},
                      Case{"no_viewbox.svg", "panel", 1, "no viewBox"},
                      Case{"viewbox_mismatch.svg", "panel", 1, "viewBox does not match"},
                      Case{"with_text.svg", "size_button", 1, "uses <text> elements"},
                      Case{"bounding_box_gradient.svg", "logo", 1,
                           "gradients in bounding-box units"},
                      Case{"outside.svg", "star", 1, "draws outside its viewBox"},
                      Case{"outside.svg", "star", 3, "draws outside its viewBox"},
                      Case{"empty.svg", "star", 1, "draws nothing"},
                      Case{"truncated.svg", "star", 1, "draws nothing"},
                      Case{"not_svg.svg", "star", 1, "no svg element"}),
    [](const ::testing::TestParamInfo<Case>& test) {
        // For example red_disc_as_dot_white_at_10: the file, the name, ten times the scale.
        std::string name = std::string(test.param.file) + "_as_" + test.param.spriteName + "_at_" +
                           std::to_string(std::lround(test.param.scale * 10));
        // GoogleTest refuses dots in test names, so good.svg at scale 1.5 becomes
        // good_svg_as_button_at_15. The cast is needed because isalnum is undefined for negative
        // char values.
        for (char& c : name) {
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return name;
    });

}  // namespace
}  // namespace corvela::sprites
