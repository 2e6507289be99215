#include "sdl/SvgRaster.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <vector>

#include "headless/SvgSpriteCatalog.h"

namespace corvela::backends {

namespace {

struct Attribute {
    std::string_view name;
    std::string_view text;  // the whole `name="value"`
};

bool IsSpace(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// The attributes of the tag text between "<svg" and its closing '>'; none when malformed.
std::optional<std::vector<Attribute>> ReadAttributes(std::string_view tag) {
    std::vector<Attribute> attributes;
    std::size_t i = 0;
    while (true) {
        while (i < tag.size() && IsSpace(tag[i])) {
            ++i;
        }
        if (i >= tag.size() || tag[i] == '/') {
            return attributes;
        }
        const std::size_t start = i;
        while (i < tag.size() && tag[i] != '=' && !IsSpace(tag[i])) {
            ++i;
        }
        const std::string_view name = tag.substr(start, i - start);
        while (i < tag.size() && IsSpace(tag[i])) {
            ++i;
        }
        if (i >= tag.size() || tag[i] != '=') {
            return std::nullopt;
        }
        ++i;
        while (i < tag.size() && IsSpace(tag[i])) {
            ++i;
        }
        if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) {
            return std::nullopt;
        }
        const std::size_t close = tag.find(tag[i], i + 1);
        if (close == std::string_view::npos) {
            return std::nullopt;
        }
        i = close + 1;
        attributes.push_back({name, tag.substr(start, i - start)});
    }
}

// Where the outer svg element's attributes lie: after "<svg", up to its '>'.
std::optional<std::pair<std::size_t, std::size_t>> SvgTagSpan(std::string_view svg) {
    for (std::size_t at = svg.find("<svg"); at != std::string_view::npos;
         at = svg.find("<svg", at + 1)) {
        const std::size_t begin = at + 4;
        if (begin < svg.size() && (IsSpace(svg[begin]) || svg[begin] == '>')) {
            const std::size_t end = svg.find('>', begin);
            if (end == std::string_view::npos) {
                return std::nullopt;
            }
            return std::pair(begin, end);
        }
    }
    return std::nullopt;
}

std::string Number(float value) {
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') {
        text.pop_back();
    }
    return text;
}

}  // namespace

std::string SvgSizedTo(std::string_view svg, int width, int height) {
    const auto span = SvgTagSpan(svg);
    if (!span || width <= 0 || height <= 0) {
        return {};
    }
    const std::string_view tag = svg.substr(span->first, span->second - span->first);
    const auto attributes = ReadAttributes(tag);
    if (!attributes) {
        return {};
    }
    std::string rebuilt;
    bool hasViewBox = false;
    for (const Attribute& attribute : *attributes) {
        if (attribute.name == "width" || attribute.name == "height" ||
            attribute.name == "preserveAspectRatio") {
            continue;
        }
        hasViewBox = hasViewBox || attribute.name == "viewBox";
        rebuilt += ' ';
        rebuilt += attribute.text;
    }
    if (!hasViewBox) {
        const std::optional<engine::Vec2> size =
            SvgSpriteCatalog::ReadSvgSize(svg.substr(span->first - 4));
        if (!size) {
            return {};
        }
        rebuilt += " viewBox=\"0 0 " + Number(size->x) + " " + Number(size->y) + "\"";
    }
    rebuilt += " width=\"" + std::to_string(width) + "\" height=\"" + std::to_string(height) +
               "\" preserveAspectRatio=\"none\"";
    const bool selfClosing = tag.ends_with('/');
    std::string out(svg.substr(0, span->first));
    out += rebuilt;
    if (selfClosing) {
        out += '/';
    }
    out += svg.substr(span->second);
    return out;
}

int RasterStep(float pixels) {
    const int exact = std::max(1, static_cast<int>(std::ceil(pixels - 0.01f)));
    // Sixteen sizes per octave: at most a sixteenth larger than drawn.
    int step = 1;
    while (step * 32 <= exact) {
        step *= 2;
    }
    return (exact + step - 1) / step * step;
}

}  // namespace corvela::backends
