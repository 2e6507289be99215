/*
 * Reads files by the path as given, with no root folder and no limit on where it leads; both reads
 * ask Exists first.
 */
#include "headless/LocalFiles.h"

#include <filesystem>

#include "headless/FileText.h"

namespace corvela::backends {

std::optional<std::string> LocalFiles::ReadText(std::string_view path) const {
    if (!Exists(path)) {
        return std::nullopt;
    }
    return ReadFileText(std::filesystem::path(path));
}

std::optional<std::string> LocalFiles::ReadTextPrefix(std::string_view path,
                                                      std::size_t maxBytes) const {
    if (!Exists(path)) {
        return std::nullopt;
    }
    return ReadFilePrefix(std::filesystem::path(path), maxBytes);
}

bool LocalFiles::Exists(std::string_view path) const {
    std::error_code error;
    // An empty path or a folder gives false, and so does a failed lookup, thanks to the
    // error_code.
    return !path.empty() && std::filesystem::is_regular_file(std::filesystem::path(path), error);
}

}  // namespace corvela::backends
