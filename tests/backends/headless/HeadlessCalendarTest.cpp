/*
 * Checks that the calendar writes and reads dates in a culture's own form, refuses text that is
 * not exactly such a form, and keeps a clock that the test moves by hand. The culture cases run
 * through one parameterized test, which formats a fixed day and parses the same text back.
 */
#include <gtest/gtest.h>

#include "headless/HeadlessCalendar.h"

namespace corvela::backends {
namespace {

using namespace std::chrono;
using Day = platform::Calendar::Day;
using Moment = platform::Calendar::Moment;

// Built from local days, so the expected values do not depend on the time zone of the machine.
constexpr Day kNewYearsEve = local_days(year(2026) / 12 / 31);

struct FormCase {
    const char* culture;
    Culture forms;
    const char* shortDate;
    const char* dateTime;  // 23:59:58 on the same day
};

class CultureForms : public ::testing::TestWithParam<FormCase> {};

TEST_P(CultureForms, WriteAndReadBackTheSameDayAndTime) {
    HeadlessCalendar calendar(GetParam().forms);
    const Moment late = kNewYearsEve + hours(23) + minutes(59) + seconds(58);
    EXPECT_EQ(calendar.ShortDate(kNewYearsEve), GetParam().shortDate);
    EXPECT_EQ(calendar.GeneralDateTime(late), GetParam().dateTime);
    EXPECT_EQ(calendar.ParseShortDate(GetParam().shortDate), kNewYearsEve);
    EXPECT_EQ(calendar.ParseGeneralDateTime(GetParam().dateTime), late);
}

INSTANTIATE_TEST_SUITE_P(
    Cultures, CultureForms,
    ::testing::Values(FormCase{"ru", Culture::Russian(), "31.12.2026", "31.12.2026 23:59:58"},
                      FormCase{"us", Culture::UnitedStates(), "12/31/2026", "12/31/2026 23:59:58"}),
    [](const ::testing::TestParamInfo<FormCase>& param) {
        // The culture becomes part of the test's name, so it may hold only characters that
        // GoogleTest accepts there.
        return std::string(param.param.culture);
    });

TEST(HeadlessCalendar, ReadsNothingButTheWholeFormOfARealDate) {
    const HeadlessCalendar calendar(Culture::Russian());
    // Each text must fail both parsers: 31 February does not exist, 12/31/2026 is the other
    // culture's form, and hour 25 is out of range.
    for (const char* text : {"", "31.02.2026", "12/31/2026", "31.12.2026x", "31.12", "garbage",
                             "31.12.2026 25:00:00"}) {
        EXPECT_EQ(calendar.ParseShortDate(text), std::nullopt) << text;
        EXPECT_EQ(calendar.ParseGeneralDateTime(text), std::nullopt) << text;
    }
    // A date-and-time is not a short date, and the other way round.
    EXPECT_EQ(calendar.ParseShortDate("31.12.2026 10:00:00"), std::nullopt);
    EXPECT_EQ(calendar.ParseGeneralDateTime("31.12.2026"), std::nullopt);
}

TEST(HeadlessCalendar, TheClockMovesOnlyWhenTold) {
    HeadlessCalendar calendar;
    const Moment start = kNewYearsEve + hours(23);
    calendar.SetNow(start);
    EXPECT_EQ(calendar.Now(), start);
    EXPECT_EQ(calendar.Today(), kNewYearsEve);
    // 23:00 plus two hours is 01:00, so the day must change to 1 January 2027.
    calendar.Advance(hours(2));
    EXPECT_EQ(calendar.Today(), local_days(year(2027) / 1 / 1));
}

}  // namespace
}  // namespace corvela::backends
