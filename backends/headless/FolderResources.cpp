/*
 * Maps a resource path to a file under the root folder and reads it through the FileText
 * functions. Both reads go through Resolve and then Exists, so a refused path and a missing file
 * give the same empty answer.
 */
#include "headless/FolderResources.h"

#include "headless/FileText.h"

namespace corvela::backends {

std::optional<std::filesystem::path> FolderResources::Resolve(std::string_view path) const {
    const std::filesystem::path relative(path);
    if (path.empty() || relative.is_absolute()) {
        return std::nullopt;
    }
    // One `..` part is enough to refuse a path, even where it would stay inside: `a/../b.txt`
    // gives nullopt.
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
    return ReadFileText(*file);
}

std::optional<std::string> FolderResources::ReadTextPrefix(std::string_view path,
                                                           std::size_t maxBytes) const {
    const std::optional<std::filesystem::path> file = Resolve(path);
    if (!file || !Exists(path)) {
        return std::nullopt;
    }
    return ReadFilePrefix(*file, maxBytes);
}

bool FolderResources::Exists(std::string_view path) const {
    const std::optional<std::filesystem::path> file = Resolve(path);
    std::error_code error;
    // With the error_code a failed lookup gives false instead of an exception.
    return file && std::filesystem::is_regular_file(*file, error);
}

}  // namespace corvela::backends
