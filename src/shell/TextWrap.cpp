/*
 * Wraps text greedily, one word at a time, choosing the separator before each word by whether it
 * still fits on the line.
 */
#include "shell/TextWrap.h"

#include <vector>

namespace corvela {

namespace {

std::size_t CodePoints(std::string_view text) {
    std::size_t count = 0;
    for (const char ch : text) {
        // Continuation bytes are 10xxxxxx.
        if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80) {
            ++count;
        }
    }
    return count;
}

}  // namespace

std::string WrapWords(std::string_view text, std::size_t maxChars) {
    std::string wrapped;
    std::size_t lineLength = 0;
    std::size_t begin = 0;
    // The <= lets a trailing blank or line feed yield one last empty word; begin then passes the
    // size and the loop ends.
    while (begin <= text.size()) {
        std::size_t end = text.find_first_of(" \n", begin);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        const std::string_view word = text.substr(begin, end - begin);
        const std::size_t length = CodePoints(word);
        // The 1 is the joining space: with maxChars 10, "hello world" needs 5 + 1 + 5 = 11 and
        // breaks. The test for a started line keeps an overlong word from leaving an empty line
        // above it.
        if (lineLength > 0 && lineLength + 1 + length > maxChars) {
            wrapped += '\n';
            lineLength = 0;
        } else if (lineLength > 0) {
            wrapped += ' ';
            ++lineLength;
        }
        wrapped.append(word);
        lineLength += length;
        if (end < text.size() && text[end] == '\n') {
            wrapped += '\n';
            lineLength = 0;
        }
        begin = end + 1;
    }
    return wrapped;
}

}  // namespace corvela
