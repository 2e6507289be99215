/*
 * Turns the root element's size attributes into a checked SvgHeader, and writes the same three
 * attributes back with other values. Both directions find the root with ReadSvgRoot and leave
 * number parsing and formatting to the backends helpers. Reading stops at the first fault, so a
 * result carries either a filled header or one problem text.
 */
#include "SvgHeader.h"

#include <utility>

#include "svg/SvgRoot.h"

namespace corvela::sprites {

SvgHeaderResult ReadSvgHeader(std::string_view svg) {
    const std::optional<backends::SvgRoot> root = backends::ReadSvgRoot(svg);
    if (!root) {
        return {std::nullopt, "no svg element"};
    }
    SvgHeader header;
    // Each name is paired with the field it fills, so both lengths pass the same checks. Width
    // comes first: when both are missing, only width is reported.
    for (const auto& [name, target] :
         {std::pair{"width", &header.width}, std::pair{"height", &header.height}}) {
        const backends::SvgRoot::Attribute* attribute = root->Find(name);
        if (attribute == nullptr) {
            return {std::nullopt, std::string("no ") + name + " attribute"};
        }
        const auto length = backends::SvgLength(attribute->value);
        if (!length) {
            return {std::nullopt, std::string(name) + " \"" + std::string(attribute->value) +
                                      "\" is not a positive number of units"};
        }
        *target = *length;
    }
    const backends::SvgRoot::Attribute* box = root->Find("viewBox");
    if (box == nullptr) {
        return {std::nullopt, "no viewBox attribute"};
    }
    const auto numbers = backends::SvgViewBox(box->value);
    // Written as !(size > 0) so that NaN is refused along with zero and negative sizes. The origin
    // in the first two numbers may be anything.
    if (!numbers || !((*numbers)[2] > 0) || !((*numbers)[3] > 0)) {
        return {std::nullopt,
                "viewBox \"" + std::string(box->value) + "\" is not four numbers with a size"};
    }
    header.viewBoxX = (*numbers)[0];
    header.viewBoxY = (*numbers)[1];
    header.viewBoxWidth = (*numbers)[2];
    header.viewBoxHeight = (*numbers)[3];
    return {header, ""};
}

std::string WithCanvas(std::string_view svg, float width, float height, float viewBoxX,
                       float viewBoxY, float viewBoxWidth, float viewBoxHeight) {
    const std::optional<backends::SvgRoot> root = backends::ReadSvgRoot(svg);
    // Text without a root comes back unchanged, with no sign of failure.
    if (!root) {
        return std::string(svg);
    }
    using backends::SvgNumber;
    return backends::WithRootAttributes(
        svg, *root,
        {{"width", SvgNumber(width)},
         {"height", SvgNumber(height)},
         {"viewBox", SvgNumber(viewBoxX) + " " + SvgNumber(viewBoxY) + " " +
                         SvgNumber(viewBoxWidth) + " " + SvgNumber(viewBoxHeight)}});
}

}  // namespace corvela::sprites
