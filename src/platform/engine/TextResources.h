#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace corvela::engine {

// The game's packaged text files by relative path, such as "Levels/Classic5/1-1" or
// "scenes/menu.json".
class TextResources {
  public:
    virtual ~TextResources() = default;
    virtual std::optional<std::string> ReadText(std::string_view path) const = 0;
    virtual bool Exists(std::string_view path) const = 0;
};

}  // namespace corvela::engine
