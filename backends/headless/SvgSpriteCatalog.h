#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "platform/engine/SpriteCatalog.h"

namespace corvela::backends {

// Sprites are the files <folder>/<name>.svg; a sprite's size is its svg element's width and
// height (or else its viewBox). Tests may also give sizes directly.
class SvgSpriteCatalog final : public engine::SpriteCatalog {
  public:
    explicit SvgSpriteCatalog(std::filesystem::path folder) : folder_(std::move(folder)) {}

    std::optional<engine::Vec2> SizeOf(std::string_view sprite) const override;
    void SetSize(std::string sprite, engine::Vec2 size) { given_[std::move(sprite)] = size; }

    // Width and height of the svg element of an SVG text; none when it gives no size.
    static std::optional<engine::Vec2> ReadSvgSize(std::string_view svg);

  private:
    std::filesystem::path folder_;
    std::map<std::string, engine::Vec2, std::less<>> given_;
    mutable std::map<std::string, std::optional<engine::Vec2>, std::less<>> read_;
};

}  // namespace corvela::backends
