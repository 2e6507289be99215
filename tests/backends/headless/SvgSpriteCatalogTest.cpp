/*
 * Checks how sprite sizes are found: first the parser that reads a size out of SVG text, then the
 * catalog that looks up sprites by name in a folder. The parser cases are a table run through one
 * parameterized test, and the catalog tests use the sprites of the test data folder.
 */
#include <gtest/gtest.h>

#include "headless/SvgSpriteCatalog.h"

namespace corvela::backends {
namespace {

using engine::Vec2;

struct SvgCase {
    const char* name;
    const char* svg;
    // Empty when the text must give no size at all.
    std::optional<Vec2> size;
};

class SvgSizeTest : public ::testing::TestWithParam<SvgCase> {};

TEST_P(SvgSizeTest, ReadsTheSvgElementsSize) {
    const std::optional<Vec2> size = SvgSpriteCatalog::ReadSvgSize(GetParam().svg);
    // Stops the test on a mismatch, so both values exist when they are dereferenced below.
    ASSERT_EQ(size.has_value(), GetParam().size.has_value());
    if (size) {
        EXPECT_EQ(*size, *GetParam().size);
    }
}

// Explicit pixel sizes are used as given, while percentages fall back to the viewBox, so 100% with
// "0 0 64 32" gives 64 by 32. A zero width counts as no size.
INSTANTIATE_TEST_SUITE_P(
    Files, SvgSizeTest,
    ::testing::Values(
        SvgCase{"WidthAndHeight", R"(<svg width="48" height="40">)", Vec2{48, 40}},
        SvgCase{"Pixels", R"(<svg width='12.5px' height='7px'>)", Vec2{12.5f, 7}},
        SvgCase{"ViewBoxOnly", R"(<svg viewBox="0 0 120 30">)", Vec2{120, 30}},
        SvgCase{"PercentFallsBackToViewBox",
                R"(<svg width="100%" height="100%" viewBox="0 0 64 32">)", Vec2{64, 32}},
        SvgCase{"StrokeWidthIsNoWidth", R"(<svg stroke-width="3" height="4">)", std::nullopt},
        SvgCase{"InnerElementsDoNotCount", R"(<svg><rect width="10" height="10"/></svg>)",
                std::nullopt},
        SvgCase{"NotSvg", "<html></html>", std::nullopt},
        SvgCase{"ZeroSize", R"(<svg width="0" height="10">)", std::nullopt}),
    [](const auto& p) { return std::string(p.param.name); });

class SvgSpriteCatalogTest : public ::testing::Test {
  protected:
    SvgSpriteCatalog catalog{std::filesystem::path(CORVELA_TEST_DATA_DIR) / "sprites"};
};

TEST_F(SvgSpriteCatalogTest, SpritesAreTheSvgFilesOfTheFolder) {
    EXPECT_EQ(catalog.SizeOf("dot"), (Vec2{48, 40}));
    EXPECT_EQ(catalog.SizeOf("frame"), (Vec2{120, 30}));
    EXPECT_EQ(catalog.SizeOf("sizeless"), std::nullopt);
    EXPECT_EQ(catalog.SizeOf("absent"), std::nullopt);
    // Joined to the folder, this path would lead back to the dot sprite, yet a name with a path in
    // it must find nothing.
    EXPECT_EQ(catalog.SizeOf("../sprites/dot"), std::nullopt);
    EXPECT_EQ(catalog.SizeOf(""), std::nullopt);
}

TEST_F(SvgSpriteCatalogTest, SizesGivenByTheTestComeFirst) {
    catalog.SetSize("dot", {10, 10});
    catalog.SetSize("made_up", {5, 6});
    // The file says 48 by 40, so 10 by 10 shows that the size set by the test wins.
    EXPECT_EQ(catalog.SizeOf("dot"), (Vec2{10, 10}));
    EXPECT_EQ(catalog.SizeOf("made_up"), (Vec2{5, 6}));
}

}  // namespace
}  // namespace corvela::backends
