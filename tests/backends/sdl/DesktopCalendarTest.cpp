#include <gtest/gtest.h>

#include <locale>
#include <sstream>

#include "sdl/DesktopCalendar.h"

namespace corvela::backends {
namespace {

using namespace std::chrono;

constexpr platform::Calendar::Day kMarch7th2025 = local_days(year(2025) / 3 / 7);
constexpr platform::Calendar::Moment kAfternoon =
    kMarch7th2025 + hours(14) + minutes(5) + seconds(9);

bool LocaleInstalled(const char* name) {
    try {
        std::locale locale(name);
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

TEST(DesktopCalendar, ALocaleTheSystemLacksGivesTheIsoForms) {
    const DesktopCalendar calendar("xx_XX.UTF-8");
    EXPECT_EQ(calendar.ShortDate(kMarch7th2025), "2025-03-07");
    EXPECT_EQ(calendar.GeneralDateTime(kAfternoon), "2025-03-07 14:05:09");
    EXPECT_EQ(calendar.ParseShortDate("2025-03-07"), kMarch7th2025);
    EXPECT_EQ(calendar.ParseGeneralDateTime("2025-03-07 14:05:09"), kAfternoon);
}

TEST(DesktopCalendar, TheClassicLocaleWritesAndReadsItsOwnForms) {
    const DesktopCalendar calendar("C");
    EXPECT_EQ(calendar.ShortDate(kMarch7th2025), "03/07/25");
    EXPECT_EQ(calendar.GeneralDateTime(kAfternoon), "03/07/25 14:05:09");
    EXPECT_EQ(calendar.ParseShortDate("03/07/25"), kMarch7th2025);
    EXPECT_EQ(calendar.ParseGeneralDateTime("03/07/25 14:05:09"), kAfternoon);
    // The ISO form is another culture's: it does not read here.
    EXPECT_EQ(calendar.ParseShortDate("2025-03-07"), std::nullopt);
}

TEST(DesktopCalendar, TheClockIsTheComputersLocalTime) {
    const DesktopCalendar calendar;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const year_month_day today(calendar.Today());
    // The test may straddle midnight; a day either way is the clock, not a fault.
    const auto expected =
        local_days(year(local.tm_year + 1900) / month(static_cast<unsigned>(local.tm_mon + 1)) /
                   day(static_cast<unsigned>(local.tm_mday)));
    EXPECT_LE(abs((local_days(today) - expected).count()), 1);
}

TEST(DesktopCalendar, TheGlobalLocaleStaysAndNumbersKeepTheirForm) {
    const std::string before = std::locale().name();
    for (const char* name : {"", "xx_XX.UTF-8", "C", "de_DE.UTF-8"}) {
        const DesktopCalendar calendar(name);
        calendar.ShortDate(kMarch7th2025);
        calendar.ParseShortDate("07.03.2025");
    }
    EXPECT_EQ(std::locale().name(), before);
    std::ostringstream number;
    number << 1234.5;
    EXPECT_EQ(number.str(), "1234.5");
}

TEST(DesktopCalendar, AGeneratedLocaleGivesItsShortForm) {
    if (!LocaleInstalled("ru_RU.UTF-8")) {
        GTEST_SKIP() << "ru_RU.UTF-8 is not generated on this machine";
    }
    const DesktopCalendar calendar("ru_RU.UTF-8");
    EXPECT_EQ(calendar.ShortDate(kMarch7th2025), "07.03.2025");
    EXPECT_EQ(calendar.ParseShortDate("07.03.2025"), kMarch7th2025);
}

}  // namespace
}  // namespace corvela::backends
