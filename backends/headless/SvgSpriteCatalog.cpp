/*
 * Finds a sprite's size among those set by SetSize, then among earlier answers, and last in the
 * file itself. A failure is remembered like a size, so a file added or changed after the first
 * question is not noticed. SizeOf fills `read_` although it is const, so two threads must not call
 * it at once.
 */
#include "headless/SvgSpriteCatalog.h"

#include <fstream>
#include <sstream>

#include "svg/SvgRoot.h"

namespace corvela::backends {

std::optional<engine::Vec2> SvgSpriteCatalog::ReadSvgSize(std::string_view svg) {
    const std::optional<SvgRoot> root = ReadSvgRoot(svg);
    if (!root) {
        return std::nullopt;
    }
    const SvgRoot::Attribute* width = root->Find("width");
    const SvgRoot::Attribute* height = root->Find("height");
    // Both must be there and readable; one alone is not combined with the viewBox.
    if (width != nullptr && height != nullptr) {
        const auto w = SvgLength(width->value);
        const auto h = SvgLength(height->value);
        if (w && h) {
            return engine::Vec2{*w, *h};
        }
    }
    if (const SvgRoot::Attribute* box = root->Find("viewBox")) {
        if (const auto numbers = SvgViewBox(box->value);
            numbers && (*numbers)[2] > 0 && (*numbers)[3] > 0) {
            // A viewBox of `0 0 64 32` gives 64 by 32.
            return engine::Vec2{(*numbers)[2], (*numbers)[3]};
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
    // Other names are not looked up on the disk and are remembered as having no size.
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
