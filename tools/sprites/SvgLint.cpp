/*
 * Scans SVG text for parts that sprites must not use and returns one message for each kind found.
 * It is a light text scan, not an XML parser: UnsupportedFeatures cuts out one tag at a time,
 * checks the element name against a list, then passes the rest of the tag to CheckAttributes. Both
 * add to the same problem list through AddOnce, so a feature used many times is reported once, in
 * order of first appearance.
 */
#include "SvgLint.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace corvela::sprites {

namespace {

// Names are compared exactly, with case and prefix, so an element missing from this list is
// reported even if it draws nothing.
constexpr std::array<std::string_view, 13> kAllowedElements = {
    "svg",  "g",        "defs",    "path", "rect",           "circle",        "ellipse",
    "line", "polyline", "polygon", "stop", "linearGradient", "radialGradient"};

bool IsNameChar(char c) {
    // The cast matters because isalnum is undefined for negative values, which bytes of UTF-8 text
    // can be where char is signed.
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == ':' || c == '-' || c == '_';
}

void AddOnce(std::vector<std::string>& list, std::string item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) {
        list.push_back(std::move(item));
    }
}

// Attribute names inside one tag's text (after the element name).
void CheckAttributes(std::string_view tag, std::vector<std::string>& problems) {
    std::size_t i = 0;
    while (i < tag.size()) {
        // Quoted values are consumed whole, so words inside them are not taken for attribute
        // names. A value with no closing quote runs to the end of the tag.
        if (tag[i] == '"' || tag[i] == '\'') {
            const std::size_t close = tag.find(tag[i], i + 1);
            const std::string_view value =
                tag.substr(i + 1, close == std::string_view::npos ? tag.npos : close - i - 1);
            for (std::size_t at = value.find("url("); at != std::string_view::npos;
                 at = value.find("url(", at + 1)) {
                // url(#a) points into the same text and passes; url(b.svg#a) is reported, as is a
                // value that ends right after the bracket.
                if (at + 4 >= value.size() || value[at + 4] != '#') {
                    AddOnce(problems, "a link to another file: " + std::string(value));
                }
            }
            i = close == std::string_view::npos ? tag.size() : close + 1;
            continue;
        }
        if (!IsNameChar(tag[i])) {
            ++i;
            continue;
        }
        // The whole name is taken before comparing, so data-class does not count as class.
        const std::size_t start = i;
        while (i < tag.size() && IsNameChar(tag[i])) {
            ++i;
        }
        const std::string_view name = tag.substr(start, i - start);
        if (name == "class") {
            AddOnce(problems, "class attributes (style sheets are not drawn)");
        } else if (name == "href" || name == "xlink:href") {
            AddOnce(problems, "links (href)");
        }
    }
}

}  // namespace

std::vector<std::string> UnsupportedFeatures(std::string_view svg) {
    std::vector<std::string> problems;
    std::size_t at = 0;
    while ((at = svg.find('<', at)) != std::string_view::npos) {
        // Comments are skipped up to their end mark, since tags inside them are not drawn. One
        // that is never closed ends the scan.
        if (svg.substr(at, 4) == "<!--") {
            const std::size_t end = svg.find("-->", at);
            at = end == std::string_view::npos ? svg.size() : end + 3;
            continue;
        }
        const std::size_t close = svg.find('>', at);
        const std::string_view tag =
            svg.substr(at + 1, close == std::string_view::npos ? svg.npos : close - at - 1);
        // Moved on before the checks below, so their continue cannot find the same tag again.
        at = close == std::string_view::npos ? svg.size() : close + 1;
        if (tag.empty() || tag[0] == '/' || tag[0] == '?' || tag[0] == '!') {
            continue;
        }
        std::size_t nameEnd = 0;
        while (nameEnd < tag.size() && IsNameChar(tag[nameEnd])) {
            ++nameEnd;
        }
        const std::string_view element = tag.substr(0, nameEnd);
        if (std::find(kAllowedElements.begin(), kAllowedElements.end(), element) ==
            kAllowedElements.end()) {
            AddOnce(problems, "<" + std::string(element) + "> elements");
        }
        CheckAttributes(tag.substr(nameEnd), problems);
        const bool gradient = element == "linearGradient" || element == "radialGradient";
        if (gradient && tag.find("gradientUnits=\"userSpaceOnUse\"") == std::string_view::npos) {
            AddOnce(problems,
                    "gradients in bounding-box units (nanosvg may draw them in one "
                    "colour; give gradientUnits=\"userSpaceOnUse\")");
        }
    }
    return problems;
}

}  // namespace corvela::sprites
