#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

namespace corvela {

// The whole text as a decimal integer ("-3", "12"), or nothing: no blanks, signs of its own
// or trailing characters, nothing beyond 32 bits.
inline std::optional<std::int32_t> ReadWholeNumber(std::string_view text) {
    std::int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, problem] = std::from_chars(text.data(), end, value);
    if (problem != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

}  // namespace corvela
