#include "SvgHeader.h"

#include <charconv>
#include <sstream>

namespace corvela::sprites {

namespace {

struct Span {
    std::size_t begin = 0;
    std::size_t end = 0;
};

// Where the root element's tag text lies, from "<svg" up to its closing '>'.
std::optional<Span> RootTag(std::string_view svg) {
    for (std::size_t at = svg.find("<svg"); at != std::string_view::npos;
         at = svg.find("<svg", at + 1)) {
        const std::size_t next = at + 4;
        if (next < svg.size() && (svg[next] == ' ' || svg[next] == '\n' || svg[next] == '\t' ||
                                  svg[next] == '\r' || svg[next] == '>')) {
            const std::size_t close = svg.find('>', at);
            if (close == std::string_view::npos) {
                return std::nullopt;
            }
            return Span{at, close};
        }
    }
    return std::nullopt;
}

bool IsSpace(char c) {
    return c == ' ' || c == '\n' || c == '\t' || c == '\r';
}

// The span of the value of name="…" inside the tag, quotes excluded.
std::optional<Span> AttributeValue(std::string_view tag, std::string_view name) {
    for (std::size_t at = tag.find(name); at != std::string_view::npos;
         at = tag.find(name, at + 1)) {
        if (at == 0 || !IsSpace(tag[at - 1])) {
            continue;
        }
        std::size_t i = at + name.size();
        while (i < tag.size() && IsSpace(tag[i])) {
            ++i;
        }
        if (i >= tag.size() || tag[i] != '=') {
            continue;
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
        return Span{i + 1, close};
    }
    return std::nullopt;
}

std::optional<float> Length(std::string_view text) {
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    const std::string_view unit(end, static_cast<std::size_t>(text.data() + text.size() - end));
    if (error != std::errc() || !(value > 0) || (!unit.empty() && unit != "px")) {
        return std::nullopt;
    }
    return value;
}

std::string Number(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

}  // namespace

SvgHeaderResult ReadSvgHeader(std::string_view svg) {
    const auto root = RootTag(svg);
    if (!root) {
        return {std::nullopt, "no svg element"};
    }
    const std::string_view tag = svg.substr(root->begin, root->end - root->begin);
    SvgHeader header;
    for (const auto& [name, target] :
         {std::pair{"width", &header.width}, std::pair{"height", &header.height}}) {
        const auto value = AttributeValue(tag, name);
        if (!value) {
            return {std::nullopt, std::string("no ") + name + " attribute"};
        }
        const std::string_view text = tag.substr(value->begin, value->end - value->begin);
        const auto length = Length(text);
        if (!length) {
            return {std::nullopt, std::string(name) + " \"" + std::string(text) +
                                      "\" is not a positive number of units"};
        }
        *target = *length;
    }
    const auto box = AttributeValue(tag, "viewBox");
    if (!box) {
        return {std::nullopt, "no viewBox attribute"};
    }
    std::string boxText(tag.substr(box->begin, box->end - box->begin));
    for (char& c : boxText) {
        if (c == ',') {
            c = ' ';
        }
    }
    std::istringstream numbers(boxText);
    std::string rest;
    if (!(numbers >> header.viewBoxX >> header.viewBoxY >> header.viewBoxWidth >>
          header.viewBoxHeight) ||
        (numbers >> rest) || !(header.viewBoxWidth > 0) || !(header.viewBoxHeight > 0)) {
        return {std::nullopt, "viewBox \"" + boxText + "\" is not four numbers with a size"};
    }
    return {header, ""};
}

std::string WithCanvas(std::string_view svg, float width, float height, float viewBoxX,
                       float viewBoxY, float viewBoxWidth, float viewBoxHeight) {
    const auto root = RootTag(svg);
    if (!root) {
        return std::string(svg);
    }
    std::string tag(svg.substr(root->begin, root->end - root->begin));
    const std::pair<const char*, std::string> replacements[] = {
        {"width", Number(width)},
        {"height", Number(height)},
        {"viewBox", Number(viewBoxX) + " " + Number(viewBoxY) + " " + Number(viewBoxWidth) + " " +
                        Number(viewBoxHeight)}};
    for (const auto& [name, value] : replacements) {
        if (const auto span = AttributeValue(tag, name)) {
            tag.replace(span->begin, span->end - span->begin, value);
        }
    }
    return std::string(svg.substr(0, root->begin)) + tag + std::string(svg.substr(root->end));
}

}  // namespace corvela::sprites
