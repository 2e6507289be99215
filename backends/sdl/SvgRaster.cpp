/*
 * Rewrites the outer element of an SVG so that it rasterises to a wanted pixel size, whole or in
 * part, and rounds changing sizes to coarser steps. Both rewriters pair a view box in user units,
 * the element's own or one built from its size, with new pixel dimensions. For a part, the view
 * box is narrowed to the wanted rectangle. An empty string means that the text or the sizes could
 * not be used.
 */
#include "sdl/SvgRaster.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "headless/SvgSpriteCatalog.h"
#include "svg/SvgRoot.h"

namespace corvela::backends {

std::string SvgSizedTo(std::string_view svg, int width, int height) {
    const std::optional<SvgRoot> root = ReadSvgRoot(svg);
    if (!root || width <= 0 || height <= 0) {
        return {};
    }
    std::vector<SvgAttributeChange> added;
    // Without a view box, a new width and height would only resize the canvas and leave the
    // drawing unscaled.
    if (root->Find("viewBox") == nullptr) {
        const std::optional<engine::Vec2> size = SvgSpriteCatalog::ReadSvgSize(svg);
        if (!size) {
            return {};
        }
        added.push_back({"viewBox", "0 0 " + SvgNumber(size->x) + " " + SvgNumber(size->y)});
    }
    added.push_back({"width", std::to_string(width)});
    added.push_back({"height", std::to_string(height)});
    added.push_back({"preserveAspectRatio", "none"});
    // Dropped first, so the new size comes after whatever else the element says.
    const std::string bare = WithRootAttributes(
        svg, *root,
        {{"width", std::nullopt}, {"height", std::nullopt}, {"preserveAspectRatio", std::nullopt}});
    // The root is read again because removing attributes changed the text that the first reading
    // describes.
    return WithRootAttributes(bare, *ReadSvgRoot(bare), added);
}

std::string SvgPartSizedTo(std::string_view svg, int width, int height, const RasterPart& part) {
    if (part.x == 0 && part.y == 0 && part.width == width && part.height == height) {
        return SvgSizedTo(svg, width, height);
    }
    const std::optional<SvgRoot> root = ReadSvgRoot(svg);
    if (!root || width <= 0 || height <= 0 || part.x < 0 || part.y < 0 || part.width <= 0 ||
        part.height <= 0 || part.x + part.width > width || part.y + part.height > height) {
        return {};
    }
    std::array<float, 4> box{};
    if (const SvgRoot::Attribute* given = root->Find("viewBox")) {
        const auto numbers = SvgViewBox(given->value);
        if (!numbers || (*numbers)[2] <= 0 || (*numbers)[3] <= 0) {
            return {};
        }
        box = *numbers;
    } else {
        const std::optional<engine::Vec2> size = SvgSpriteCatalog::ReadSvgSize(svg);
        if (!size) {
            return {};
        }
        box = {0, 0, size->x, size->y};
    }
    // User units per raster pixel, both ways: the part's view box is the part of the whole's.
    const double unitsX = static_cast<double>(box[2]) / width;
    const double unitsY = static_cast<double>(box[3]) / height;
    const auto number = [](double value) { return SvgNumber(static_cast<float>(value)); };
    // A view box of 0 0 100 100 at 1000 pixels gives 0.1 units a pixel, so a part starting at 256
    // and 512 long covers 25.6 to 76.8.
    const std::string partBox = number(box[0] + part.x * unitsX) + " " +
                                number(box[1] + part.y * unitsY) + " " +
                                number(part.width * unitsX) + " " + number(part.height * unitsY);
    return WithRootAttributes(svg, *root,
                              {{"viewBox", partBox},
                               {"width", std::to_string(part.width)},
                               {"height", std::to_string(part.height)},
                               {"preserveAspectRatio", "none"}});
}

int RasterStep(float pixels) {
    // The small allowance keeps float noise from costing a pixel: 100.005 stays 100, while 100.5
    // becomes 101.
    const int exact = std::max(1, static_cast<int>(std::ceil(pixels - 0.01f)));
    // Sixteen sizes per octave: at most a sixteenth larger than drawn.
    int step = 1;
    // Sizes below 32 keep step 1. For 540 the step grows to 32, and rounding up gives 544.
    while (step * 32 <= exact) {
        step *= 2;
    }
    return (exact + step - 1) / step * step;
}

}  // namespace corvela::backends
