/*
 * Checks the route from SVG text to pixels. SvgSizedTo and SvgPartSizedTo rewrite the outer
 * element's size and view box, and two table-driven tests compare that text exactly, attribute
 * order included. Another test has SDL_image draw the rewritten text and reads pixels back, while
 * the RasterStep tests bound how far a wanted size is rounded up.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "sdl/SdlHandles.h"
#include "sdl/SvgRaster.h"

namespace corvela::backends {
namespace {

struct SizingCase {
    const char* svg;
    const char* expected;  // empty: no usable svg element
};

class SvgSizedToTest : public ::testing::TestWithParam<SizingCase> {};

TEST_P(SvgSizedToTest, GivesTheOuterElementThePixelSizeAndAStretchingViewBox) {
    EXPECT_EQ(SvgSizedTo(GetParam().svg, 30, 12), GetParam().expected);
}

// The old width, height and preserveAspectRatio go, an existing viewBox stays, and the new
// attributes are added at the end of the tag. In the second case 8px and 4 become the view box 0 0
// 8 4, so a unit, single quotes and spaces around the equals sign must all be understood.
INSTANTIATE_TEST_SUITE_P(
    Texts, SvgSizedToTest,
    ::testing::Values(
        SizingCase{
            R"(<svg width="10" height="20" viewBox="0 0 5 10"><rect/></svg>)",
            R"(<svg viewBox="0 0 5 10" width="30" height="12" preserveAspectRatio="none"><rect/></svg>)"},
        // Without a view box the old size becomes one.
        SizingCase{
            R"(<?xml version="1.0"?><svg xmlns='x' width='8px' height = "4"><g/></svg>)",
            R"(<?xml version="1.0"?><svg xmlns='x' viewBox="0 0 8 4" width="30" height="12" preserveAspectRatio="none"><g/></svg>)"},
        SizingCase{R"(<svg viewBox="0 0 2 2" preserveAspectRatio="xMidYMid meet"/>)",
                   R"(<svg viewBox="0 0 2 2" width="30" height="12" preserveAspectRatio="none"/>)"},
        // Only the outer element changes; "<svgx" is no svg element.
        SizingCase{
            R"(<svgx/><svg width="1" height="1"><svg width="9" height="9"/></svg>)",
            R"(<svgx/><svg viewBox="0 0 1 1" width="30" height="12" preserveAspectRatio="none"><svg width="9" height="9"/></svg>)"},
        SizingCase{R"(<html></html>)", ""},
        SizingCase{R"(<svg width="10" height=10></svg>)", ""},  // unquoted value
        SizingCase{R"(<svg></svg>)", ""},                       // no size to keep
        SizingCase{R"(<svg width="10")", ""}));                 // cut off

struct PartCase {
    const char* svg;
    RasterPart part;       // of the whole 30 x 12
    const char* expected;  // empty: no usable svg element, or a part not inside the whole
};

class SvgPartSizedToTest : public ::testing::TestWithParam<PartCase> {};

TEST_P(SvgPartSizedToTest, ViewsThePartOfTheWholesViewBox) {
    EXPECT_EQ(SvgPartSizedTo(GetParam().svg, 30, 12, GetParam().part), GetParam().expected);
}

// The part is scaled from pixels to view box units on each axis. In the first case x is 6 / 30 * 5
// = 1, y is 3 / 12 * 10 = 2.5, width is 12 / 30 * 5 = 2 and height is 6 / 12 * 10 = 5. The last
// three give nothing: 20 + 11 passes the width of 30, then a part and a view box have zero width.
INSTANTIATE_TEST_SUITE_P(
    Texts, SvgPartSizedToTest,
    ::testing::Values(
        PartCase{
            R"(<svg width="10" height="20" viewBox="0 0 5 10"><rect/></svg>)",
            {6, 3, 12, 6},
            R"(<svg width="12" height="6" viewBox="1 2.5 2 5" preserveAspectRatio="none"><rect/></svg>)"},
        // Without a view box the size makes one; the whole is SvgSizedTo's.
        PartCase{R"(<svg width="30" height="12"/>)",
                 {0, 6, 30, 6},
                 R"(<svg width="30" height="6" viewBox="0 6 30 6" preserveAspectRatio="none"/>)"},
        PartCase{R"(<svg viewBox="0 0 2 2"/>)",
                 {0, 0, 30, 12},
                 R"(<svg viewBox="0 0 2 2" width="30" height="12" preserveAspectRatio="none"/>)"},
        PartCase{R"(<svg viewBox="0 0 2 2"/>)", {20, 0, 11, 12}, ""},
        PartCase{R"(<svg viewBox="0 0 2 2"/>)", {0, 0, 0, 12}, ""},
        PartCase{R"(<svg viewBox="0 0 0 2"/>)", {0, 0, 5, 5}, ""}));

TEST(SvgSizedTo, RasterisesToExactlyTheAskedShapeFilled) {
    const std::string svg =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="50" viewBox="0 0 100 50">)"
        R"(<rect width="50" height="50" fill="#FF0000"/><rect x="50" width="50" height="50" )"
        R"(fill="#0000FF"/></svg>)";
    const std::string sized = SvgSizedTo(svg, 37, 90);
    // SDL reads the string's own memory without a copy, so sized must outlive the source.
    SDL_RWops* source = SDL_RWFromConstMem(sized.data(), static_cast<int>(sized.size()));
    SurfaceHandle surface(IMG_LoadSizedSVG_RW(source, 37, 90));
    SDL_RWclose(source);
    ASSERT_TRUE(surface);
    ASSERT_EQ(surface->w, 37);
    ASSERT_EQ(surface->h, 90);
    // RGBA32 orders the bytes R, G, B, A on any machine, so indexes 0, 2 and 3 below are red, blue
    // and alpha.
    SurfaceHandle rgba(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    const auto pixel = [&](int x, int y) {
        return static_cast<const Uint8*>(rgba->pixels) +
               static_cast<std::ptrdiff_t>(y) * rgba->pitch + static_cast<std::ptrdiff_t>(x) * 4;
    };
    // Red fills the left half from top to bottom, blue the right half.
    for (int y : {0, 45, 89}) {
        // The colours meet at x = 18.5, so columns 2 and 34 stay clear of the blended edge.
        EXPECT_EQ(pixel(2, y)[0], 255) << y;
        EXPECT_EQ(pixel(2, y)[2], 0) << y;
        EXPECT_EQ(pixel(34, y)[0], 0) << y;
        EXPECT_EQ(pixel(34, y)[2], 255) << y;
        EXPECT_EQ(pixel(34, y)[3], 255) << y;
    }
}

TEST(RasterStep, NeverSmallerThanDrawnAndAtMostASixteenthLarger) {
    for (int tenths = 5; tenths < 50000; ++tenths) {
        const float pixels = static_cast<float>(tenths) / 10;
        const int step = RasterStep(pixels);
        ASSERT_GE(static_cast<float>(step), pixels - 0.01f) << pixels;
        // The sixteenth is the limit above 16 pixels; below that a whole pixel is allowed, since
        // 5.5 must become at least 6 but 5.5 * 17 / 16 is only about 5.84.
        ASSERT_LE(static_cast<float>(step), std::max(pixels * 17 / 16, pixels + 1)) << pixels;
    }
}

TEST(RasterStep, KeepsSmallSizesAndRoundsLargeOnesToAFew) {
    EXPECT_EQ(RasterStep(0.2f), 1);
    EXPECT_EQ(RasterStep(31), 31);
    EXPECT_EQ(RasterStep(33), 34);
    EXPECT_EQ(RasterStep(100), 100);
    EXPECT_EQ(RasterStep(100.5f), 104);
    EXPECT_EQ(RasterStep(1000), 1024);
    // Growing from 150 to 180 pixels passes through only a handful of sizes.
    std::set<int> sizes;
    // A quarter is exact in binary, so the loop reaches 180 itself and tries 121 sizes.
    for (float pixels = 150; pixels <= 180; pixels += 0.25f) {
        sizes.insert(RasterStep(pixels));
    }
    EXPECT_LE(sizes.size(), 5U);
}

}  // namespace
}  // namespace corvela::backends
