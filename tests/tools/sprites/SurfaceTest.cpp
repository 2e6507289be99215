/*
 * Checks turning, tinted drawing and SVG rasterising on small surfaces whose pixels can be worked
 * out by hand. Source pixels are written as one-by-one rectangles and results are read back with
 * PixelAt. Blended channels get a small tolerance where rounding can show, while turned pixels
 * must match exactly.
 */
#include <gtest/gtest.h>

#include "Surface.h"

namespace corvela::sprites {
namespace {

void Put(SDL_Surface& surface, int x, int y, Colour c) {
    FillRect(surface, x, y, 1, 1, c);
}

bool Same(Colour a, Colour b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

TEST(SurfaceTest, TurnClockwiseMovesTheLeftColumnToTheTop) {
    // 3 wide, 2 high: A B C / D E F becomes D A / E B / F C.
    const Colour a = Hex(0x100000), b = Hex(0x200000), c = Hex(0x300000);
    const Colour d = Hex(0x400000), e = Hex(0x500000), f = Hex(0x600000);
    SurfacePtr source = MakeCanvas(3, 2, {});
    ASSERT_TRUE(source);
    Put(*source, 0, 0, a), Put(*source, 1, 0, b), Put(*source, 2, 0, c);
    Put(*source, 0, 1, d), Put(*source, 1, 1, e), Put(*source, 2, 1, f);

    SurfacePtr turned = TurnClockwise(*source);
    ASSERT_TRUE(turned);
    ASSERT_EQ(turned->w, 2);
    ASSERT_EQ(turned->h, 3);
    // Indexed row first, hence [y][x] below. A pixel at (x, y) lands at (height - 1 - y, x), so A
    // moves from (0, 0) to (1, 0).
    const Colour expected[3][2] = {{d, a}, {e, b}, {f, c}};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 2; ++x) {
            EXPECT_TRUE(Same(PixelAt(*turned, x, y), expected[y][x])) << x << "," << y;
        }
    }
}

TEST(SurfaceTest, DrawTintedMultipliesAndBlends) {
    SurfacePtr target = MakeCanvas(2, 1, Hex(0x000000));
    SurfacePtr sprite(SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 32, SDL_PIXELFORMAT_RGBA32));
    ASSERT_TRUE(target && sprite);
    Put(*sprite, 0, 0, {255, 255, 255, 255});  // white, opaque
    Put(*sprite, 1, 0, {128, 128, 128, 255});  // grey, opaque

    // White times the tint gives the tint itself. Grey 128 of 255 gives about half, so red 230
    // becomes about 115, and blue stays 0 because the tint has none.
    DrawTinted(*target, *sprite, 0, 0, Hex(0xE69F00));
    const Colour white = PixelAt(*target, 0, 0);
    const Colour grey = PixelAt(*target, 1, 0);
    EXPECT_NEAR(white.r, 0xE6, 1);
    EXPECT_NEAR(white.g, 0x9F, 1);
    EXPECT_EQ(white.b, 0);
    EXPECT_NEAR(grey.r, 0xE6 / 2.0, 2);
    EXPECT_NEAR(grey.g, 0x9F / 2.0, 2);

    // Half the tint's alpha leaves half of what was there.
    SurfacePtr light = MakeCanvas(1, 1, Hex(0xFFFFFF));
    // The sprite's white pixel turns black at alpha 128, so the white target keeps 255 × (1 -
    // 128/255) = 127.
    DrawTinted(*light, *sprite, 0, 0, {0, 0, 0, 128});
    EXPECT_NEAR(PixelAt(*light, 0, 0).r, 127, 2);
}

TEST(SurfaceTest, RasteriseSvgDrawsAtTheAskedSize) {
    const Raster raster = RasteriseSvg(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20\" height=\"10\" "
        "viewBox=\"0 0 20 10\"><rect x=\"10\" width=\"10\" height=\"10\" fill=\"#FF0000\"/>"
        "</svg>",
        60, 30);
    ASSERT_TRUE(raster.surface) << raster.error;
    EXPECT_EQ(raster.surface->w, 60);
    EXPECT_EQ(raster.surface->h, 30);
    // The picture is drawn three times as large, so the rectangle from x 10 to 20 covers 30 to 60.
    // Pixels 10 and 45 lie well away from its edge, where smoothing could mix colours.
    EXPECT_EQ(PixelAt(*raster.surface, 10, 15).a, 0);
    EXPECT_TRUE(Same(PixelAt(*raster.surface, 45, 15), Hex(0xFF0000)));
}

}  // namespace
}  // namespace corvela::sprites
