/*
 * Pins the text FormatShortDate gives for one date under missing, classic and installed locales,
 * and checks that formatting leaves the process-wide locale alone. Installed locales differ
 * between machines, so LocaleInstalled is asked before the German or Russian one is used.
 */
#include <gtest/gtest.h>

#include <locale>
#include <sstream>

#include "sdl/ShortDate.h"

namespace corvela::backends {
namespace {

std::tm March7th2025() {
    std::tm date{};
    // std::tm counts years from 1900 and months from 0, so 125 and 2 mean March 2025.
    date.tm_year = 2025 - 1900;
    date.tm_mon = 2;
    date.tm_mday = 7;
    return date;
}

bool LocaleInstalled(const char* name) {
    try {
        std::locale locale(name);
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

TEST(ShortDate, ALocaleTheSystemLacksGivesTheIsoForm) {
    EXPECT_EQ(FormatShortDate(March7th2025(), "xx_XX.UTF-8"), "2025-03-07");
}

TEST(ShortDate, TheClassicLocaleGivesItsOwnShortForm) {
    EXPECT_EQ(FormatShortDate(March7th2025(), "C"), "03/07/25");
}

TEST(ShortDate, TheGlobalLocaleStaysAndNumbersKeepTheirForm) {
    const std::string before = std::locale().name();
    FormatShortDate(March7th2025(), "");
    FormatShortDate(March7th2025(), "xx_XX.UTF-8");
    if (LocaleInstalled("de_DE.UTF-8")) {
        FormatShortDate(March7th2025(), "de_DE.UTF-8");
    }
    EXPECT_EQ(std::locale().name(), before);
    // A stream takes the global locale when constructed, so it must be made after the calls; a
    // leaked German locale would print 1.234,5.
    std::ostringstream number;
    number << 1234.5;
    EXPECT_EQ(number.str(), "1234.5");
}

TEST(ShortDate, AGeneratedLocaleGivesItsShortForm) {
    if (!LocaleInstalled("ru_RU.UTF-8")) {
        GTEST_SKIP() << "ru_RU.UTF-8 is not generated on this machine";
    }
    EXPECT_EQ(FormatShortDate(March7th2025(), "ru_RU.UTF-8"), "07.03.2025");
}

}  // namespace
}  // namespace corvela::backends
