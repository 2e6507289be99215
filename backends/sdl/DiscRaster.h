#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "sdl/SdlHandles.h"
#include "sdl/SvgRaster.h"

namespace corvela::backends {

// A picture made of nothing but circles filled with flat colours (a ring of light, a dot),
// drawn straight into pixels: a few stores a pixel inside a disc and the coverage of each
// edge pixel, where the SVG rasteriser walks every pixel of every shape with sub-samples.
// Such sprites are drawn large and often (the splash's rings fill the screen), so this is
// most of what their first frame costs.
struct FlatDiscs {
    struct Disc {
        float cx = 0;
        float cy = 0;
        float r = 0;
        std::array<Uint8, 3> rgb{};
        float alpha = 1;  // fill-opacity times opacity
    };
    std::array<float, 4> viewBox{};  // x, y, width, height in user units
    std::vector<Disc> discs;         // in painting order
};

// The discs of an SVG text that holds circles with flat fills only (fill-opacity and opacity
// allowed); none when it holds anything else, so that the SVG rasteriser draws it.
std::optional<FlatDiscs> ReadFlatDiscs(std::string_view svg);

// `part` of the picture rasterised whole at `width` × `height` pixels, stretched to that
// shape, as an ARGB8888 surface; null when the part is not inside the whole.
SurfaceHandle DrawFlatDiscs(const FlatDiscs& picture, int width, int height,
                            const RasterPart& part);

}  // namespace corvela::backends
