#include "headless/FolderResources.h"

#include <array>
#include <fstream>

namespace corvela::backends {

std::optional<std::filesystem::path> FolderResources::Resolve(std::string_view path) const {
    const std::filesystem::path relative(path);
    if (path.empty() || relative.is_absolute()) {
        return std::nullopt;
    }
    for (const auto& part : relative) {
        if (part == "..") {
            return std::nullopt;
        }
    }
    return root_ / relative;
}

std::optional<std::string> FolderResources::ReadText(std::string_view path) const {
    const std::optional<std::filesystem::path> file = Resolve(path);
    if (!file || !Exists(path)) {
        return std::nullopt;
    }
    std::ifstream in(*file, std::ios::binary);
    if (!in.is_open()) {
        return std::nullopt;
    }
    // In large reads: a stream buffer copied into a string stream goes a character at a time,
    // which in the browser's build made reading the scenes a good part of the start.
    std::string text;
    std::array<char, 16384> chunk{};
    while (in.read(chunk.data(), static_cast<std::streamsize>(chunk.size())) || in.gcount() > 0) {
        text.append(chunk.data(), static_cast<std::size_t>(in.gcount()));
    }
    if (in.bad()) {
        return std::nullopt;
    }
    return text;
}

std::optional<std::string> FolderResources::ReadTextPrefix(std::string_view path,
                                                           std::size_t maxBytes) const {
    const std::optional<std::filesystem::path> file = Resolve(path);
    if (!file || !Exists(path)) {
        return std::nullopt;
    }
    std::ifstream in(*file, std::ios::binary);
    std::string text(maxBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (in.bad() || (!in && !in.eof())) {
        return std::nullopt;
    }
    text.resize(static_cast<std::size_t>(in.gcount()));
    return text;
}

bool FolderResources::Exists(std::string_view path) const {
    const std::optional<std::filesystem::path> file = Resolve(path);
    std::error_code error;
    return file && std::filesystem::is_regular_file(*file, error);
}

}  // namespace corvela::backends
