#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace corvela::backends {

// The outer svg element's start tag of an SVG text: where a sprite says its size.
struct SvgRoot {
    struct Attribute {
        std::string_view name;
        std::string_view value;  // without its quotes
        std::size_t begin = 0;   // where `name="value"` starts in the text
        std::size_t end = 0;     // one past its closing quote
    };

    std::size_t tagEnd = 0;         // the tag's closing '>' (a self-closing '/' comes before it)
    std::size_t attributesEnd = 0;  // where an attribute is added: before any '/'
    std::vector<Attribute> attributes;

    const Attribute* Find(std::string_view name) const;
};

// None when the text has no svg element or its start tag is not well formed.
std::optional<SvgRoot> ReadSvgRoot(std::string_view svg);

// A positive length in user units, "48" or "48px"; none for percentages and other units.
std::optional<float> SvgLength(std::string_view value);

// The four numbers of a viewBox, blanks or commas between them.
std::optional<std::array<float, 4>> SvgViewBox(std::string_view value);

// The text with root attributes set: each (name, value) replaces the attribute's value or adds
// it; a name without a value removes the attribute.
using SvgAttributeChange = std::pair<std::string, std::optional<std::string>>;
std::string WithRootAttributes(std::string_view svg, const SvgRoot& root,
                               const std::vector<SvgAttributeChange>& changes);

// Plain decimal text for a number written into an SVG: no exponent, no trailing zeros.
std::string SvgNumber(float value);

}  // namespace corvela::backends
