#pragma once

#include <string>

#include "headless/LocaleCalendar.h"

namespace corvela::backends {

// The computer's clock and the date forms of the user's locale (the environment's, or the one
// named): "%x" for the short date, "%x %X" for date and time. A locale the system does not
// have (a fresh Debian has none generated) gives the ISO forms 2025-03-07 and
// 2025-03-07 14:05:09 instead.
class DesktopCalendar final : public LocaleCalendar {
  public:
    explicit DesktopCalendar(const std::string& localeName = "");

    Moment Now() const override;

    // From now on the clock reads `day` as today, its time of day the computer's: scripts
    // and tests play across days.
    void SetToday(Day day);
    // "2026-12-25" as a day, or nothing.
    static std::optional<Day> ReadIsoDay(std::string_view text);

  private:
    std::chrono::days shift_{0};
};

}  // namespace corvela::backends
