/*
 * Checks that WrapWords breaks lines at blanks to keep them within a width counted in letters.
 */
#include <gtest/gtest.h>

#include "shell/TextWrap.h"

namespace corvela {
namespace {

TEST(TextWrap, BreaksAtBlanksWithinTheWidth) {
    struct Case {
        const char* text;
        std::size_t width;
        const char* wrapped;
    };
    // "Paths cannot" is exactly 12 letters and still fits a width of 12. "endpointless" exceeds 4
    // but is kept whole on its own line.
    for (const Case& c : {
             Case{"Paths cannot cross.", 30, "Paths cannot cross."},
             Case{"Paths cannot cross.", 12, "Paths cannot\ncross."},
             Case{"Paths cannot cross.", 6, "Paths\ncannot\ncross."},
             Case{"a endpointless b", 4, "a\nendpointless\nb"},
             Case{"one\ntwo three", 20, "one\ntwo three"},
             Case{"", 10, ""},
         }) {
        EXPECT_EQ(WrapWords(c.text, c.width), c.wrapped) << c.text << " at " << c.width;
    }
}

// "Пути Пути" has 9 characters but 17 bytes, so counting bytes would break it at width 10.
TEST(TextWrap, CountsLettersNotBytes) {
    // Ten Cyrillic letters are twenty bytes.
    EXPECT_EQ(WrapWords("Пути Пути Пути", 10), "Пути Пути\nПути");
}

}  // namespace
}  // namespace corvela
