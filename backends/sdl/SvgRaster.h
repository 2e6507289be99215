#pragma once

#include <string>
#include <string_view>

namespace corvela::backends {

// The SVG text changed so that it rasterises to exactly `width` × `height` pixels, stretched
// when that is not its own shape: the outer svg element gets that size, keeps (or gains) its
// view box and stops preserving its aspect ratio. Empty when the text has no svg element or
// no size to take a view box from.
std::string SvgSizedTo(std::string_view svg, int width, int height);

// A part of a raster, in its pixels.
struct RasterPart {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// As SvgSizedTo, but of the picture `width` × `height` pixels whole only `part`: the text
// rasterises to part.width × part.height pixels, the very pixels the whole raster has there.
// Empty also when the part is not inside the whole.
std::string SvgPartSizedTo(std::string_view svg, int width, int height, const RasterPart& part);

// The pixel size a sprite is rasterised at when it is drawn `pixels` long while its size keeps
// changing (a tween): rounded up to one of a few sizes per octave, so that an animation reuses
// a handful of rasters; never smaller than drawn, so nothing is scaled up.
int RasterStep(float pixels);

}  // namespace corvela::backends
