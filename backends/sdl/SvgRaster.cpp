#include "sdl/SvgRaster.h"

#include <algorithm>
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
    return WithRootAttributes(bare, *ReadSvgRoot(bare), added);
}

int RasterStep(float pixels) {
    const int exact = std::max(1, static_cast<int>(std::ceil(pixels - 0.01f)));
    // Sixteen sizes per octave: at most a sixteenth larger than drawn.
    int step = 1;
    while (step * 32 <= exact) {
        step *= 2;
    }
    return (exact + step - 1) / step * step;
}

}  // namespace corvela::backends
