#pragma once

#include <cstddef>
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
    // At most the first maxBytes + 1 bytes, so that a caller with a bound can tell a longer
    // file from one that fits without reading it whole.
    virtual std::optional<std::string> ReadTextPrefix(std::string_view path,
                                                      std::size_t maxBytes) const {
        std::optional<std::string> text = ReadText(path);
        if (text && text->size() > maxBytes) {
            text->resize(maxBytes + 1);
        }
        return text;
    }
    virtual bool Exists(std::string_view path) const = 0;
};

}  // namespace corvela::engine
