#pragma once

#include <string>
#include <vector>

#include "platform/engine/DrawList.h"

namespace corvela::bench {

// What a frame needs of SDL when nothing is kept from before: each sprite seen, rasterised
// from its SVG at its pixel size (at most the output's, as a program that knows nothing of
// the image would clip it), and each run of text at its pixel size.
struct FrameSteps {
    struct Raster {
        std::string svgFile;
        int width;
        int height;
    };
    struct Text {
        std::string text;
        int pixelSize;
    };
    std::vector<Raster> rasters;
    std::vector<Text> texts;
};

// The steps that draw `list` on an output of `width` × `height` pixels.
FrameSteps StepsOf(const engine::DrawList& list, int width, int height, const std::string& sprites);

// Seconds a bare SDL program takes from nothing to its first frame at `width` × `height` when
// it does those steps: SDL and its font library started, a software renderer on a picture in
// memory, every raster and text made into a texture and drawn.
double BareSdlFirstFrame(int width, int height, const FrameSteps& steps);

}  // namespace corvela::bench
