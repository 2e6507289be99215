/*
 * Formats dates with DesktopCalendar under various locales and parses the text back, expecting the
 * same day or moment. Fixed dates are used except in the clock test, which compares Today() with
 * the C library's local time. The named locales depend on what the machine has, so LocaleInstalled
 * is asked first where a test needs a real one. A locale that is absent, or whose own form does
 * not read back, is covered by ISO 8601 text.
 */
#include <gtest/gtest.h>

#include <locale>
#include <sstream>

#include "sdl/DesktopCalendar.h"

namespace corvela::backends {
namespace {

using namespace std::chrono;

// A local day has no time zone attached, so these values mean the same wall-clock time on any
// machine.
constexpr platform::Calendar::Day kMarch7th2025 = local_days(year(2025) / 3 / 7);
constexpr platform::Calendar::Moment kAfternoon =
    kMarch7th2025 + hours(14) + minutes(5) + seconds(9);

// The std::locale constructor throws runtime_error for a name the system does not know, so
// building one is the test.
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
    // The classic locale writes month, day and two-digit year, so 7 March 2025 is "03/07/25"; the
    // day and month must not be swapped on reading.
    EXPECT_EQ(calendar.ShortDate(kMarch7th2025), "03/07/25");
    EXPECT_EQ(calendar.GeneralDateTime(kAfternoon), "03/07/25 14:05:09");
    EXPECT_EQ(calendar.ParseShortDate("03/07/25"), kMarch7th2025);
    EXPECT_EQ(calendar.ParseGeneralDateTime("03/07/25 14:05:09"), kAfternoon);
    // ISO 8601 reads in every culture.
    EXPECT_EQ(calendar.ParseShortDate("2025-03-07"), kMarch7th2025);
    EXPECT_EQ(calendar.ParseGeneralDateTime("2025-03-07T14:05:09"), kAfternoon);
    // The text has the right shape but February has no 30th, so the result is empty rather than a
    // day rolled over into March.
    EXPECT_EQ(calendar.ParseShortDate("2025-02-30"), std::nullopt);
}

// Every date the game writes reads back as the same date: in the culture's own form where
// that round-trips, in ISO 8601 where it does not (a form get_time cannot read, two-digit
// years beyond 2068 that would read as 19xx).
TEST(DesktopCalendar, EveryLocalesDatesReadBack) {
    const char* const locales[] = {
        "C",           "ru_RU.UTF-8", "en_US.UTF-8", "en_GB.UTF-8", "de_DE.UTF-8", "ja_JP.UTF-8",
        "zh_CN.UTF-8", "he_IL.UTF-8", "tr_TR.UTF-8", "cs_CZ.UTF-8", "hi_IN.UTF-8", "th_TH.UTF-8",
        "fa_IR.UTF-8", "bg_BG.UTF-8", "nb_NO.UTF-8", "mt_MT.UTF-8", "ar_SA.UTF-8", "ar_EG.UTF-8"};
    // The dates probe different limits: a leap day, a year's last day, and years on both sides of
    // the two-digit cutoff. 1999 written as "99" reads back correctly, while 2069 written as "69"
    // would come back as 1969 and so needs the ISO form.
    const platform::Calendar::Day dates[] = {kMarch7th2025,
                                             local_days(year(2026) / 12 / 31),
                                             local_days(year(2024) / 2 / 29),
                                             local_days(year(2069) / 1 / 1),
                                             local_days(year(2099) / 11 / 30),
                                             local_days(year(1999) / 6 / 15)};
    int tested = 0;
    for (const char* name : locales) {
        if (!LocaleInstalled(name)) {
            // A missing locale counts as a failure, not a skip, so that a machine without them
            // cannot pass with little tested. The loop still goes on to the others.
            ADD_FAILURE() << name << " is not generated: run scripts/install-deps.sh";
            continue;
        }
        ++tested;
        const DesktopCalendar calendar(name);
        for (const platform::Calendar::Day d : dates) {
            const std::string shortDate = calendar.ShortDate(d);
            EXPECT_EQ(calendar.ParseShortDate(shortDate), d) << name << ": " << shortDate;
            // An hour past noon shows up a 12-hour form that loses its half of the day, and the
            // odd seconds show up a form that drops them.
            const platform::Calendar::Moment moment = d + hours(23) + minutes(59) + seconds(7);
            const std::string general = calendar.GeneralDateTime(moment);
            EXPECT_EQ(calendar.ParseGeneralDateTime(general), moment) << name << ": " << general;
            // The day after is another text: the streak sees a new day.
            EXPECT_NE(calendar.ShortDate(d + days(1)), shortDate) << name;
        }
    }
    EXPECT_GT(tested, 0);
}

TEST(DesktopCalendar, TheClockIsTheComputersLocalTime) {
    const DesktopCalendar calendar;
    const std::time_t now = std::time(nullptr);
    // tm_year counts from 1900 and tm_mon from 0, hence the additions below: March 2025 is held as
    // 125 and 2.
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
        // The results are dropped on purpose: only the side effects of formatting and parsing
        // matter here, and a parse that fails is as good a trial as one that works.
        calendar.ShortDate(kMarch7th2025);
        calendar.ParseShortDate("07.03.2025");
    }
    EXPECT_EQ(std::locale().name(), before);
    std::ostringstream number;
    number << 1234.5;
    // A stream takes the global locale when it is created. Had de_DE leaked into it, this would
    // read "1.234,5", which would also spoil any number the program writes to a file.
    EXPECT_EQ(number.str(), "1234.5");
}

TEST(DesktopCalendar, AGeneratedLocaleGivesItsShortForm) {
    // Skipping is enough here, because the round-trip test above already fails when this locale is
    // absent.
    if (!LocaleInstalled("ru_RU.UTF-8")) {
        GTEST_SKIP() << "ru_RU.UTF-8 is not generated on this machine";
    }
    const DesktopCalendar calendar("ru_RU.UTF-8");
    EXPECT_EQ(calendar.ShortDate(kMarch7th2025), "07.03.2025");
    EXPECT_EQ(calendar.ParseShortDate("07.03.2025"), kMarch7th2025);
}

}  // namespace
}  // namespace corvela::backends
