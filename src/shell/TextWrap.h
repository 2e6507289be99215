#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace corvela {

// Breaks a text into lines of at most `maxChars` characters (counted as UTF-8 code points)
// at blanks; a word longer than a line stands on a line of its own. Labels draw line feeds
// but do not wrap, and panel texts come from the string tables as single lines.
std::string WrapWords(std::string_view text, std::size_t maxChars);

}  // namespace corvela
