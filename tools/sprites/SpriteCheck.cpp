/*
 * Tests one sprite and gathers what it finds as phrases in one list. The checks run from header to
 * pixels and stop early in two cases: without a header there is no size to draw at, and without a
 * surface there are no pixels to look at. The sprite is drawn twice, first at its own size to
 * judge its colours, then on a larger canvas whose margin shows paint the first drawing would cut
 * off.
 */
#include "SpriteCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "SpriteRoles.h"
#include "Surface.h"
#include "SvgHeader.h"
#include "SvgLint.h"

namespace corvela::sprites {

namespace {

// Lighter than this and without hue, a pixel only darkens a tint slightly.
constexpr int kLightestShade = 160;
// The largest gap between a pixel's highest and lowest channel that still passes as grey.
constexpr int kMostHue = 8;
// Pixels fainter than this are edge smoothing, not drawing; a sprite must have some pixel at
// least kVisible (the cell tile is a faint wash).
constexpr int kFaint = 32;
constexpr int kVisible = 16;
// How far outside its box a sprite is looked at, in units, and what may show there.
constexpr float kMargin = 8;
constexpr int kStrayAlpha = 8;

// Never returns less than 1, so even a tiny sprite gets a canvas: 0.3 units at scale 1 give 1
// pixel.
int Pixels(float units, float scale) {
    return std::max(1, static_cast<int>(std::lround(units * scale)));
}

// The buffer holds "#", six digits and the closing null; alpha is left out.
std::string HexOf(Colour c) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", c.r, c.g, c.b);
    return text;
}

bool Near(float a, float b) {
    return std::fabs(a - b) < 0.01f;
}

// The viewBox has to start at 0 0 and be as large as the sprite, so that one viewBox unit is one
// unit of its size.
void CheckViewBox(const SvgHeader& h, std::vector<std::string>& problems) {
    if (!Near(h.viewBoxX, 0) || !Near(h.viewBoxY, 0) || !Near(h.viewBoxWidth, h.width) ||
        !Near(h.viewBoxHeight, h.height)) {
        problems.push_back("viewBox does not match width and height (0 0 " +
                           std::to_string(std::lround(h.width)) + " " +
                           std::to_string(std::lround(h.height)) + " expected)");
    }
}

void CheckPixels(std::string_view name, const SDL_Surface& image,
                 std::vector<std::string>& problems) {
    bool drawn = false;
    bool coloured = false;
    for (int y = 0; y < image.h; ++y) {
        for (int x = 0; x < image.w; ++x) {
            const Colour c = PixelAt(image, x, y);
            // Updated before the skip below, so that untinted sprites are tested for drawing
            // something too.
            drawn = drawn || c.a >= kVisible;
            if (coloured || c.a < kFaint || !IsTinted(name)) {
                continue;
            }
            const int low = std::min({c.r, c.g, c.b});
            const int high = std::max({c.r, c.g, c.b});
            // Grey 170 passes and grey 150 is too dark; 255, 240, 240 is light enough but its
            // spread of 15 shows a hue. Only the first such pixel is reported, while the loop goes
            // on for the sake of drawn.
            if (low < kLightestShade || high - low > kMostHue) {
                coloured = true;
                problems.push_back("is tinted by the game but is not white or light grey (" +
                                   HexOf(c) + " at " + std::to_string(x) + "," + std::to_string(y) +
                                   ")");
            }
        }
    }
    if (!drawn) {
        problems.push_back("draws nothing");
    }
}

// Draws the sprite with a margin around it and looks for paint in the margin.
void CheckInsideBox(std::string_view svg, const SvgHeader& h, float scale,
                    std::vector<std::string>& problems) {
    const float width = h.width + 2 * kMargin;
    const float height = h.height + 2 * kMargin;
    // The margin is converted to viewBox units so that the drawing keeps its scale. A sprite 100
    // wide with a viewBox 200 wide gets a canvas of 116 and a viewBox from -16 that is 232 wide.
    const Raster wide = RasteriseSvg(
        WithCanvas(svg, width, height, h.viewBoxX - kMargin * h.viewBoxWidth / h.width,
                   h.viewBoxY - kMargin * h.viewBoxHeight / h.height,
                   h.viewBoxWidth * width / h.width, h.viewBoxHeight * height / h.height),
        Pixels(width, scale), Pixels(height, scale));
    // Adds no problem, since CheckSprite reports load failures from the plain drawing.
    if (!wide.surface) {
        return;
    }
    // One pixel of slack on each side for rounding.
    const int left = Pixels(kMargin, scale) - 1;
    const int top = left;
    // At scale 1 a sprite 100 wide covers columns 8 to 107; left is 7 and right is 109, so columns
    // 7 to 108 may hold paint.
    const int right = left + Pixels(h.width, scale) + 2;
    const int bottom = top + Pixels(h.height, scale) + 2;
    for (int y = 0; y < wide.surface->h; ++y) {
        for (int x = 0; x < wide.surface->w; ++x) {
            const bool outside = x < left || x >= right || y < top || y >= bottom;
            if (outside && PixelAt(*wide.surface, x, y).a > kStrayAlpha) {
                problems.push_back("draws outside its viewBox");
                return;
            }
        }
    }
}

}  // namespace

std::vector<std::string> CheckSprite(std::string_view name, std::string_view svg, float scale) {
    std::vector<std::string> problems;
    const SvgHeaderResult read = ReadSvgHeader(svg);
    if (!read.header) {
        problems.push_back(read.problem);
        return problems;
    }
    const SvgHeader& header = *read.header;
    CheckViewBox(header, problems);
    for (const std::string& feature : UnsupportedFeatures(svg)) {
        problems.push_back("uses " + feature);
    }

    const int width = Pixels(header.width, scale);
    const int height = Pixels(header.height, scale);
    const Raster raster = RasteriseSvg(svg, width, height);
    if (!raster.surface) {
        problems.push_back("does not load: " + raster.error);
        return problems;
    }
    // One pixel of difference passes as rounding; two or more are reported, and the pixel checks
    // still run.
    if (std::abs(raster.surface->w - width) > 1 || std::abs(raster.surface->h - height) > 1) {
        problems.push_back("loads as " + std::to_string(raster.surface->w) + "x" +
                           std::to_string(raster.surface->h) + " pixels instead of " +
                           std::to_string(width) + "x" + std::to_string(height));
    }
    CheckPixels(name, *raster.surface, problems);
    CheckInsideBox(svg, header, scale, problems);
    return problems;
}

}  // namespace corvela::sprites
