#pragma once

namespace corvela::bench {

// Seconds a bare SDL program takes to its first frame at `width` × `height` when it does what
// the game's first frame needs: SDL and its font library started, a software renderer on a
// picture in memory, one sprite rasterised from its SVG, one line of text, the frame drawn.
double BareSdlFirstFrame(int width, int height);

}  // namespace corvela::bench
