/*
 * Turns times into text and back by way of std::tm, with no time zone applied. Format goes to
 * Write, which reads its own text again before trusting the culture's form; parsing goes to
 * ReadEither, which tries ISO 8601 and then the culture's form. Both rest on ReadExactly, so a
 * text is accepted only when the time read from it is written back with the same characters.
 */
#include "headless/LocaleDates.h"

#include <ctime>
#include <iomanip>
#include <sstream>

namespace corvela::backends {

namespace {

using Day = platform::Calendar::Day;
using Moment = platform::Calendar::Moment;

std::tm ToTm(Moment moment) {
    // Rounds down, not towards zero, so a time before 1970 still gets the right day and a time of
    // day that is not negative.
    const Day day = std::chrono::floor<std::chrono::days>(moment);
    const std::chrono::year_month_day date(day);
    const std::chrono::hh_mm_ss time(moment - day);
    std::tm tm{};
    // std::tm counts years from 1900, and months and days of the year from zero: 25 December 2026
    // gives tm_year 126, tm_mon 11 and tm_yday 358.
    tm.tm_year = static_cast<int>(date.year()) - 1900;
    tm.tm_mon = static_cast<int>(static_cast<unsigned>(date.month())) - 1;
    tm.tm_mday = static_cast<int>(static_cast<unsigned>(date.day()));
    tm.tm_hour = static_cast<int>(time.hours().count());
    tm.tm_min = static_cast<int>(time.minutes().count());
    tm.tm_sec = static_cast<int>(time.seconds().count());
    tm.tm_wday = static_cast<int>(std::chrono::weekday(day).c_encoding());
    tm.tm_yday =
        static_cast<int>((day - Day(std::chrono::year_month_day(date.year(), std::chrono::January,
                                                                std::chrono::day(1))))
                             .count());
    return tm;
}

std::optional<Moment> FromTm(const std::tm& tm) {
    const std::chrono::year_month_day date(std::chrono::year(tm.tm_year + 1900),
                                           std::chrono::month(static_cast<unsigned>(tm.tm_mon + 1)),
                                           std::chrono::day(static_cast<unsigned>(tm.tm_mday)));
    // A second of 60 passes here and carries into the next minute. ReadExactly then refuses it,
    // since 10:00:60 would be written back as 10:01:00.
    const bool timeOk = tm.tm_hour >= 0 && tm.tm_hour < 24 && tm.tm_min >= 0 && tm.tm_min < 60 &&
                        tm.tm_sec >= 0 && tm.tm_sec < 61;
    // ok() refuses days that a month does not have, such as 30 February.
    if (!date.ok() || !timeOk) {
        return std::nullopt;
    }
    return Day(date) + std::chrono::hours(tm.tm_hour) + std::chrono::minutes(tm.tm_min) +
           std::chrono::seconds(tm.tm_sec);
}

}  // namespace

LocaleDates::LocaleDates(const std::locale& locale, std::string shortDate, std::string dateTime)
    : locale_(locale), shortDate_(std::move(shortDate)), dateTime_(std::move(dateTime)) {}

namespace {

constexpr const char* kIsoDay = "%Y-%m-%d";
constexpr const char* kIsoMoment = "%Y-%m-%dT%H:%M:%S";

std::string Put(const std::locale& locale, const std::string& pattern, const std::tm& tm) {
    std::ostringstream out;
    out.imbue(locale);
    out << std::put_time(&tm, pattern.c_str());
    return std::move(out).str();
}

std::optional<Moment> Read(const std::locale& locale, const std::string& pattern,
                           std::string_view text) {
    // Fields the pattern does not name stay zero: a form without a time reads as midnight, and one
    // without a day leaves tm_mday 0, which FromTm refuses.
    std::tm tm{};
    std::istringstream in{std::string(text)};
    in.imbue(locale);
    in >> std::get_time(&tm, pattern.c_str());
    if (in.fail()) {
        return std::nullopt;
    }
    // The form must use up the whole text: peek finds the end of the stream only when no character
    // is left.
    in.peek();
    if (!in.eof()) {
        return std::nullopt;  // more than the form
    }
    return FromTm(tm);
}

// get_time takes a text that ends early for a whole one; only a text that the form writes
// back unchanged counts as read.
std::optional<Moment> ReadExactly(const std::locale& locale, const std::string& pattern,
                                  std::string_view text) {
    const std::optional<Moment> moment = Read(locale, pattern, text);
    // With `%d.%m.%Y`, the text `5.3.2026` can be read but is written back as `05.03.2026`, so it
    // is refused.
    if (!moment || Put(locale, pattern, ToTm(*moment)) != text) {
        return std::nullopt;
    }
    return moment;
}

// The culture's form where it reads back as the same time; ISO 8601 where it does not (a
// form get_time cannot read, a two-digit year read in another century).
std::string Write(const std::locale& locale, const std::string& pattern, const char* iso,
                  Moment moment, bool wholeDay) {
    const std::string text = Put(locale, pattern, ToTm(moment));
    const std::optional<Moment> back = ReadExactly(locale, pattern, text);
    // With `%d.%m.%Y %H:%M`, a moment at 10:00:30 comes back as 10:00:00, so the ISO form is
    // written and the seconds are kept. For a whole day only the dates are compared.
    const bool same = back && (wholeDay ? std::chrono::floor<std::chrono::days>(*back) ==
                                              std::chrono::floor<std::chrono::days>(moment)
                                        : *back == moment);
    return same ? text : Put(std::locale::classic(), iso, ToTm(moment));
}

// ISO 8601 first: it means one time in every culture, and no culture's form looks like it.
std::optional<Moment> ReadEither(const std::locale& locale, const std::string& pattern,
                                 const char* iso, std::string_view text) {
    if (std::optional<Moment> moment = ReadExactly(std::locale::classic(), iso, text)) {
        return moment;
    }
    return ReadExactly(locale, pattern, text);
}

}  // namespace

std::string LocaleDates::Format(Day day) const {
    return Write(locale_, shortDate_, kIsoDay, Moment(day), true);
}

std::string LocaleDates::Format(Moment moment) const {
    return Write(locale_, dateTime_, kIsoMoment, moment, false);
}

std::optional<Day> LocaleDates::ParseDay(std::string_view text) const {
    const std::optional<Moment> moment = ReadEither(locale_, shortDate_, kIsoDay, text);
    if (!moment) {
        return std::nullopt;
    }
    // Drops the time of day, in case the short form carries one.
    return std::chrono::floor<std::chrono::days>(*moment);
}

std::optional<Moment> LocaleDates::ParseMoment(std::string_view text) const {
    // An ISO day alone is not taken as an ISO moment, because it would be written back with
    // `T00:00:00` added.
    return ReadEither(locale_, dateTime_, kIsoMoment, text);
}

}  // namespace corvela::backends
