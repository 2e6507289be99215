#pragma once

#include <string>
#include <string_view>

namespace corvela::backends {

// The SVG text changed so that it rasterises to exactly `width` × `height` pixels, stretched
// when that is not its own shape: the outer svg element gets that size, keeps (or gains) its
// view box and stops preserving its aspect ratio. Empty when the text has no svg element or
// no size to take a view box from.
std::string SvgSizedTo(std::string_view svg, int width, int height);

// The pixel size a sprite is rasterised at when it is drawn `pixels` long while its size keeps
// changing (a tween): rounded up to one of a few sizes per octave, so that an animation reuses
// a handful of rasters; never smaller than drawn, so nothing is scaled up.
int RasterStep(float pixels);

}  // namespace corvela::backends
