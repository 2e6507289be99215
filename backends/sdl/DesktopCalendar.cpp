/*
 * Supplies the local time and the locale's date forms to the base calendar. SetToday stores a
 * shift in whole days, which Now adds to the computer's date while leaving the time of day alone.
 */
#include "sdl/DesktopCalendar.h"

#include <ctime>
#include <stdexcept>

namespace corvela::backends {

namespace {

LocaleDates DatesOf(const std::string& localeName) {
    try {
        // std::locale throws runtime_error for a name the system does not have; an empty name
        // means the environment's locale.
        return LocaleDates(std::locale(localeName.c_str()), "%x", "%x %X");
    } catch (const std::runtime_error&) {
        return LocaleDates(std::locale::classic(), "%Y-%m-%d", "%Y-%m-%d %H:%M:%S");
    }
}

}  // namespace

DesktopCalendar::DesktopCalendar(const std::string& localeName)
    : LocaleCalendar(DatesOf(localeName)) {}

platform::Calendar::Moment DesktopCalendar::Now() const {
    // The local wall clock, as the player reads it: localtime_r knows the time zone.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm counts years from 1900 and months from 0: 7 March 2025 arrives as 125, 2 and 7.
    const std::chrono::year_month_day date(
        std::chrono::year(local.tm_year + 1900),
        std::chrono::month(static_cast<unsigned>(local.tm_mon + 1)),
        std::chrono::day(static_cast<unsigned>(local.tm_mday)));
    return Day(date) + shift_ + std::chrono::hours(local.tm_hour) +
           std::chrono::minutes(local.tm_min) + std::chrono::seconds(local.tm_sec);
}

void DesktopCalendar::SetToday(Day day) {
    // The old shift is cleared first so that the new one is counted from the computer's own date:
    // on 7 March, asking for the 10th gives three days, even when asked twice.
    shift_ = std::chrono::days(0);
    shift_ = day - Today();
}

std::optional<platform::Calendar::Day> DesktopCalendar::ReadIsoDay(std::string_view text) {
    return LocaleDates(std::locale::classic(), "%Y-%m-%d", "%Y-%m-%dT%H:%M:%S").ParseDay(text);
}

}  // namespace corvela::backends
