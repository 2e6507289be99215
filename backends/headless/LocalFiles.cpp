#include "headless/LocalFiles.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace corvela::backends {

std::optional<std::string> LocalFiles::ReadText(std::string_view path) const {
    if (!Exists(path)) {
        return std::nullopt;
    }
    std::ifstream in{std::filesystem::path(path), std::ios::binary};
    std::ostringstream text;
    text << in.rdbuf();
    if (!in) {
        return std::nullopt;
    }
    return std::move(text).str();
}

std::optional<std::string> LocalFiles::ReadTextPrefix(std::string_view path,
                                                      std::size_t maxBytes) const {
    if (!Exists(path)) {
        return std::nullopt;
    }
    std::ifstream in{std::filesystem::path(path), std::ios::binary};
    // One byte more than asked for tells a longer file from one that fits.
    std::string text(maxBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (in.bad() || (!in && !in.eof())) {
        return std::nullopt;
    }
    text.resize(static_cast<std::size_t>(in.gcount()));
    return text;
}

bool LocalFiles::Exists(std::string_view path) const {
    std::error_code error;
    return !path.empty() && std::filesystem::is_regular_file(std::filesystem::path(path), error);
}

}  // namespace corvela::backends
