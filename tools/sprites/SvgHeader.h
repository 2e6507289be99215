#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace corvela::sprites {

// What the root svg element says about a sprite's size.
struct SvgHeader {
    float width = 0;
    float height = 0;
    float viewBoxX = 0;
    float viewBoxY = 0;
    float viewBoxWidth = 0;
    float viewBoxHeight = 0;
};

struct SvgHeaderResult {
    std::optional<SvgHeader> header;
    std::string problem;  // empty when header is set
};

// Reads width, height and viewBox of the root svg element. The game's sprite catalog takes a
// sprite's size from width and height, so both must be plain positive numbers (or "px"), and
// the viewBox must be given.
SvgHeaderResult ReadSvgHeader(std::string_view svg);

// The same text with the root element's width, height and viewBox replaced; used to look
// past the edges of a sprite. The text must have passed ReadSvgHeader.
std::string WithCanvas(std::string_view svg, float width, float height, float viewBoxX,
                       float viewBoxY, float viewBoxWidth, float viewBoxHeight);

}  // namespace corvela::sprites
