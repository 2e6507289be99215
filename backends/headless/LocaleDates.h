#pragma once

#include <locale>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Calendar.h"

namespace corvela::backends {

// A culture's two date forms as strftime patterns under one locale, written and read with
// the stream's own put_time and get_time. The program's global locale is never touched.
// A date is written in the culture's form only where that form reads back as the same
// date; otherwise in ISO 8601 ("2026-12-25", "2026-12-25T10:00:00"), which reads in every
// culture. Both forms are read.
class LocaleDates {
  public:
    LocaleDates(const std::locale& locale, std::string shortDate, std::string dateTime);

    std::string Format(platform::Calendar::Day day) const;
    std::string Format(platform::Calendar::Moment moment) const;
    // Only a text that is the whole form and a real date reads; anything else is nullopt.
    std::optional<platform::Calendar::Day> ParseDay(std::string_view text) const;
    std::optional<platform::Calendar::Moment> ParseMoment(std::string_view text) const;

    const std::string& ShortDatePattern() const { return shortDate_; }
    const std::string& DateTimePattern() const { return dateTime_; }

  private:
    std::locale locale_;
    std::string shortDate_;
    std::string dateTime_;
};

}  // namespace corvela::backends
