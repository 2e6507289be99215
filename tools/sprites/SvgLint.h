#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace corvela::sprites {

// What an SVG text uses that the game's rasteriser ignores or that sprites must not use:
// elements other than shapes, groups and gradients (text, filters, masks, clip paths,
// patterns, style sheets, use, images), class attributes, links to other files, and
// gradients not in user space units. nanosvg skips or misdraws such parts silently, so a
// sprite would look different in the game from its drawing elsewhere.
std::vector<std::string> UnsupportedFeatures(std::string_view svg);

}  // namespace corvela::sprites
