#include "headless/LevelFile.h"

#include <optional>
#include <string>
#include <system_error>

#include "headless/FileText.h"

namespace corvela::backends {

LevelReadResult LoadLevelFile(const std::filesystem::path& file, Difficulty diff) {
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(file, ec);
    if (!std::filesystem::exists(status)) {
        return LevelError{file.string(), 0, 0, "no such level file"};
    }
    if (std::filesystem::is_directory(status)) {
        return LevelError{file.string(), 0, 0, "not a level file: a folder"};
    }
    if (!std::filesystem::is_regular_file(status)) {
        // A device or a pipe may never end; it is not read at all.
        return LevelError{file.string(), 0, 0, "not a level file: not a regular file"};
    }
    // One byte more than a level may hold tells a longer file from one that fits.
    const std::optional<std::string> text = ReadFilePrefix(file, kMaxLevelBytes);
    if (!text) {
        return LevelError{file.string(), 0, 0, "the level file cannot be read"};
    }
    return ReadLevel(*text, diff, file.string());
}

}  // namespace corvela::backends
