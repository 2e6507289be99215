#include "headless/SvgSpriteCatalog.h"

#include <charconv>
#include <fstream>
#include <sstream>

namespace corvela::backends {

namespace {

// The value of `name="…"` (or '…') inside the tag text.
std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name) {
    for (std::size_t at = tag.find(name); at != std::string_view::npos;
         at = tag.find(name, at + 1)) {
        const bool wordStart = at > 0 && (tag[at - 1] == ' ' || tag[at - 1] == '\n' ||
                                          tag[at - 1] == '\t' || tag[at - 1] == '\r');
        std::size_t i = at + name.size();
        while (i < tag.size() && tag[i] == ' ') {
            ++i;
        }
        if (!wordStart || i >= tag.size() || tag[i] != '=') {
            continue;
        }
        ++i;
        while (i < tag.size() && tag[i] == ' ') {
            ++i;
        }
        if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) {
            return std::nullopt;
        }
        const std::size_t end = tag.find(tag[i], i + 1);
        if (end == std::string_view::npos) {
            return std::nullopt;
        }
        return tag.substr(i + 1, end - i - 1);
    }
    return std::nullopt;
}

// A leading number, such as 48 in "48px"; percentages are no size.
std::optional<float> Length(std::string_view text) {
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || value <= 0) {
        return std::nullopt;
    }
    const std::string_view unit(end, static_cast<std::size_t>(text.data() + text.size() - end));
    if (!unit.empty() && unit != "px") {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::optional<engine::Vec2> SvgSpriteCatalog::ReadSvgSize(std::string_view svg) {
    const std::size_t start = svg.find("<svg");
    if (start == std::string_view::npos) {
        return std::nullopt;
    }
    const std::size_t end = svg.find('>', start);
    const std::string_view tag =
        svg.substr(start, end == std::string_view::npos ? svg.npos : end - start);
    const auto width = Attribute(tag, "width");
    const auto height = Attribute(tag, "height");
    if (width && height) {
        const auto w = Length(*width);
        const auto h = Length(*height);
        if (w && h) {
            return engine::Vec2{*w, *h};
        }
    }
    if (const auto box = Attribute(tag, "viewBox")) {
        std::istringstream numbers{std::string(*box)};
        float x = 0, y = 0, w = 0, h = 0;
        if (numbers >> x >> y >> w >> h && w > 0 && h > 0) {
            return engine::Vec2{w, h};
        }
    }
    return std::nullopt;
}

std::optional<engine::Vec2> SvgSpriteCatalog::SizeOf(std::string_view sprite) const {
    if (auto it = given_.find(sprite); it != given_.end()) {
        return it->second;
    }
    if (auto it = read_.find(sprite); it != read_.end()) {
        return it->second;
    }
    std::optional<engine::Vec2> size;
    const bool plainName = !sprite.empty() && sprite.find('/') == std::string_view::npos &&
                           sprite.find("..") == std::string_view::npos;
    if (plainName) {
        std::ifstream in(folder_ / (std::string(sprite) + ".svg"), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        if (in) {
            size = ReadSvgSize(text.str());
        }
    }
    read_.emplace(std::string(sprite), size);
    return size;
}

}  // namespace corvela::backends
