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

    // The whole file when it holds at most maxBytes; nothing otherwise, with `tooLong` set
    // when the file is there but longer, so that the caller can say which.
    std::optional<std::string> ReadBounded(std::string_view path, std::size_t maxBytes,
                                           bool& tooLong) const {
        std::optional<std::string> text = ReadTextPrefix(path, maxBytes);
        tooLong = text && text->size() > maxBytes;
        return tooLong ? std::nullopt : text;
    }
};

// Scenes and templates are some 20 KB; a file a hundred times that is not one of ours, and
// reading it whole would only cost the player memory.
inline constexpr std::size_t kLongestSceneFile = 2u << 20;

// "2 MB": a bound as a log line gives it.
inline std::string SizeText(std::size_t bytes) {
    return bytes >= (1u << 20) ? std::to_string(bytes >> 20) + " MB"
                               : std::to_string(bytes >> 10) + " KB";
}

}  // namespace corvela::engine
