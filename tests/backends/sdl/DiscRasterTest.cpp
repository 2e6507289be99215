/*
 * Compares discs drawn directly from a parsed SVG with the picture SDL_image's rasteriser makes of
 * the same text. ReadFlatDiscs turns the SVG into discs or returns nothing when it holds anything
 * else, and DrawFlatDiscs paints a chosen part of the whole picture at a given size. Rasterised
 * produces the reference for the same part, and both surfaces are brought to RGBA32 so that they
 * can be compared byte by byte. Further tests cover which SVGs are accepted and which parts are
 * refused.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdlib>
#include <string>

#include "sdl/DiscRaster.h"
#include "sdl/SdlHandles.h"
#include "sdl/SvgRaster.h"

namespace corvela::backends {
namespace {

// The SVG rasteriser's picture of `part` of the whole `width` × `height`, in RGBA32.
SurfaceHandle Rasterised(const std::string& svg, int width, int height, const RasterPart& part) {
    const std::string sized = SvgPartSizedTo(svg, width, height, part);
    // SDL reads straight from the string's memory without copying it, so `sized` must live until
    // the image is loaded.
    SDL_RWops* source = SDL_RWFromConstMem(sized.data(), static_cast<int>(sized.size()));
    SurfaceHandle surface(IMG_LoadSizedSVG_RW(source, part.width, part.height));
    // The loader leaves the source open, so it is closed here whether or not loading worked.
    SDL_RWclose(source);
    return surface
               ? SurfaceHandle(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0))
               : nullptr;
}

// Rows are `pitch` bytes apart, which can be more than width times 4 because of padding. In RGBA32
// the four bytes lie in memory as red, green, blue, alpha on any byte order, so index 3 is alpha.
// The coordinates are not checked.
const Uint8* PixelOf(const SDL_Surface& surface, int x, int y) {
    return static_cast<const Uint8*>(surface.pixels) +
           static_cast<std::ptrdiff_t>(y) * surface.pitch + static_cast<std::ptrdiff_t>(x) * 4;
}

// A channel's value as it looks over black: colour times alpha.
int OverBlack(const Uint8* pixel, int channel) {
    // Two pixels of full transparency may hold different colours and still look alike; weighting
    // by alpha makes them equal. A value of 200 at alpha 128 gives 25600 / 255 = 100.
    return pixel[channel] * pixel[3] / 255;
}

// `width` and `height` are the size of the whole picture, and `part` is the rectangle of it, in
// those same pixels, that is drawn and compared.
struct DiscCase {
    const char* name;
    std::string svg;
    int width;
    int height;
    RasterPart part;
};

// Switching off the aspect ratio lets the 200 by 200 view fill any target, so at 90 by 160 the
// circles turn into ellipses.
std::string Picture(const std::string& discs) {
    return R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200" )"
           R"(viewBox="0 0 200 200" preserveAspectRatio="none">)" +
           discs + "</svg>";
}

const std::string kRing = Picture(
    "\n<circle cx=\"100\" cy=\"100\" r=\"100\" fill=\"#E9E9E9\"/>"
    "\n<circle cx=\"100\" cy=\"100\" r=\"92\" fill=\"#FFFFFF\"/>\n");
// Gathers the spellings the reader has to accept: single and double quotes, short and long
// colours, both kinds of opacity, a disc with no fill and one without the attribute, which SVG
// paints black. The first two discs overlap, so blending is tested too.
const std::string kLayers =
    Picture(R"(<circle cx="80" cy="90" r="60" fill="#3366CC" fill-opacity="0.5"/>)"
            R"(<circle cx='120' cy='110' r='50' fill='#F00' opacity="0.75"/>)"
            R"(<circle cx="100" cy="100" r="20" fill="none"/><circle cx="30" cy="40" r="12"/>)");

class DiscRasterTest : public ::testing::TestWithParam<DiscCase> {};

// Whether the pixel and its eight neighbours are the same: away from any edge.
bool Inside(const SDL_Surface& surface, int x, int y) {
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            // At the border of the surface the neighbour is clamped to the nearest pixel there is,
            // so a border pixel is judged by the neighbours it has.
            const int nx = std::clamp(x + dx, 0, surface.w - 1);
            const int ny = std::clamp(y + dy, 0, surface.h - 1);
            if (!std::equal(PixelOf(surface, x, y), PixelOf(surface, x, y) + 4,
                            PixelOf(surface, nx, ny))) {
                return false;
            }
        }
    }
    return true;
}

// Drawn straight, the discs give the rasteriser's pixels: the same away from edges, and at
// an edge within the rasteriser's own steps of coverage (it samples five rows a pixel).
TEST_P(DiscRasterTest, GivesTheSvgRasterisersPixels) {
    const DiscCase& c = GetParam();
    const std::optional<FlatDiscs> discs = ReadFlatDiscs(c.svg);
    ASSERT_TRUE(discs);
    const SurfaceHandle drawn = DrawFlatDiscs(*discs, c.width, c.height, c.part);
    ASSERT_TRUE(drawn);
    const SurfaceHandle expected = Rasterised(c.svg, c.width, c.height, c.part);
    ASSERT_TRUE(expected);
    ASSERT_EQ(drawn->w, c.part.width);
    ASSERT_EQ(drawn->h, c.part.height);
    // The drawn surface may use another pixel format; converting it lets PixelOf read both alike.
    const SurfaceHandle rgba(SDL_ConvertSurfaceFormat(drawn.get(), SDL_PIXELFORMAT_RGBA32, 0));
    int inside = 0;
    for (int y = 0; y < c.part.height; ++y) {
        for (int x = 0; x < c.part.width; ++x) {
            // Judged on the reference picture, so an edge drawn in the wrong place cannot excuse
            // itself with the wider tolerance.
            const bool away = Inside(*expected, x, y);
            inside += away ? 1 : 0;
            // Away from edges a difference of 2 covers rounding in the blending. At an edge, one
            // sample row of five is worth 255 / 5 = 51 steps, and 60 leaves a little over for
            // rounding.
            const int most = away ? 2 : 60;
            const Uint8* ours = PixelOf(*rgba, x, y);
            const Uint8* theirs = PixelOf(*expected, x, y);
            for (int channel = 0; channel < 3; ++channel) {
                ASSERT_LE(std::abs(OverBlack(ours, channel) - OverBlack(theirs, channel)), most)
                    << c.name << " at " << x << "," << y << " channel " << channel;
            }
            // Alpha is compared on its own, because over black a dark opaque pixel and a clear one
            // look the same.
            ASSERT_LE(std::abs(ours[3] - theirs[3]), most) << c.name << " at " << x << "," << y;
        }
    }
    // Guards the comparison itself: if most pixels counted as edges, the loose limit would let
    // wrong pictures pass. For the 150 by 150 ring more than 11250 must be away from edges.
    EXPECT_GT(inside, c.part.width * c.part.height / 2) << c.name << ": mostly away from edges";
}

// The cases cover equal and unequal scaling, and parts that do not start at the origin: the large
// ring is scaled by 6 and only 512 by 256 pixels from (128, 320) are drawn.
INSTANTIATE_TEST_SUITE_P(
    Pictures, DiscRasterTest,
    ::testing::Values(DiscCase{"ring", kRing, 150, 150, {0, 0, 150, 150}},
                      DiscCase{"stretched", kRing, 90, 160, {0, 0, 90, 160}},
                      DiscCase{"part of a large one", kRing, 1200, 1200, {128, 320, 512, 256}},
                      DiscCase{"translucent layers", kLayers, 120, 100, {0, 0, 120, 100}},
                      DiscCase{"part of layers", kLayers, 400, 400, {64, 64, 192, 128}}),
    [](const auto& test) {
        std::string name = test.param.name;
        for (char& c : name) {
            // GoogleTest allows only letters, digits and underscores in these names, so "part of a
            // large one" becomes "part_of_a_large_one". The cast is there because isalnum is
            // undefined for negative char values.
            c = std::isalnum(static_cast<unsigned char>(c)) != 0 ? c : '_';
        }
        return name;
    });

TEST(DiscRaster, OnlyCirclesOfFlatColourAreDiscs) {
    // One foreign element or attribute makes the whole picture unfit, since drawing only the
    // circles would lose something. Refused are strokes, gradients, transforms, groups, a circle
    // with a separate closing tag, an empty picture and text cut short. The ~ in some raw strings
    // is needed because their text contains )" itself.
    const struct {
        std::string svg;
        bool discs;
    } cases[] = {
        {kRing, true},
        {kLayers, true},
        {R"(<svg width="10" height="10"><circle cx="5" cy="5" r="5" fill="#FFF"/></svg>)", true},
        {Picture(R"(<circle cx="5" cy="5" r="5" fill="#FFF" stroke="#000"/>)"), false},
        {Picture(R"~(<circle cx="5" cy="5" r="5" fill="url(#g)"/>)~"), false},
        {Picture(R"~(<circle cx="5" cy="5" r="5" transform="scale(2)"/>)~"), false},
        {Picture(R"(<circle cx="5" cy="5" fill="#FFF"/>)"), false},  // no radius
        {Picture(R"(<circle cx="5" cy="5" r="5"/><rect width="4" height="4"/>)"), false},
        {Picture(R"(<g><circle cx="5" cy="5" r="5"/></g>)"), false},
        {Picture(R"(<circle cx="5" cy="5" r="5"></circle>)"), false},
        {Picture(""), false},
        {R"(<svg viewBox="0 0 10 10"><circle cx="5" cy="5" r="5"/>)", false},  // cut off
        {R"(<html><circle cx="5" cy="5" r="5"/></html>)", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReadFlatDiscs(c.svg).has_value(), c.discs) << c.svg;
    }
}

TEST(DiscRaster, APartOutsideTheWholeIsNotDrawn) {
    const std::optional<FlatDiscs> discs = ReadFlatDiscs(kRing);
    ASSERT_TRUE(discs);
    // Columns 50 to 100 are asked for, but the last one is 99: 50 + 51 = 101 goes one past the
    // width. The last call, with 50 + 50 = 100, just touches the edge and is drawn.
    EXPECT_FALSE(DrawFlatDiscs(*discs, 100, 100, {50, 0, 51, 100}));
    // A part without any width is refused as well, rather than giving an empty surface.
    EXPECT_FALSE(DrawFlatDiscs(*discs, 100, 100, {0, 0, 0, 100}));
    EXPECT_TRUE(DrawFlatDiscs(*discs, 100, 100, {50, 0, 50, 100}));
}

}  // namespace
}  // namespace corvela::backends
