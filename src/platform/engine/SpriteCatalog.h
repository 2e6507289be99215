#pragma once

#include <optional>
#include <string_view>

#include "platform/engine/Vec.h"

namespace corvela::engine {

// The sprites the game may name, each with its image's own size in virtual units.
class SpriteCatalog {
  public:
    virtual ~SpriteCatalog() = default;
    virtual std::optional<Vec2> SizeOf(std::string_view sprite) const = 0;
};

}  // namespace corvela::engine
