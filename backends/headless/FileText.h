#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace corvela::backends {

// A whole file's bytes; none when it cannot be read.
std::optional<std::string> ReadFileText(const std::filesystem::path& file);

// At most `maxBytes + 1` of a file's first bytes: one more than asked for tells a longer file
// from one that fits.
std::optional<std::string> ReadFilePrefix(const std::filesystem::path& file, std::size_t maxBytes);

}  // namespace corvela::backends
