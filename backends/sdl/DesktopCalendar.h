#pragma once

#include <string>

#include "headless/LocaleDates.h"
#include "platform/Calendar.h"

namespace corvela::backends {

// The computer's clock and the date forms of the user's locale (the environment's, or the one
// named): "%x" for the short date, "%x %X" for date and time. A locale the system does not
// have (a fresh Debian has none generated) gives the ISO forms 2025-03-07 and
// 2025-03-07 14:05:09 instead.
class DesktopCalendar final : public platform::Calendar {
  public:
    explicit DesktopCalendar(const std::string& localeName = "");

    Moment Now() const override;
    std::string ShortDate(Day day) const override { return dates_.Format(day); }
    std::string GeneralDateTime(Moment moment) const override { return dates_.Format(moment); }
    std::optional<Day> ParseShortDate(std::string_view text) const override {
        return dates_.ParseDay(text);
    }
    std::optional<Moment> ParseGeneralDateTime(std::string_view text) const override {
        return dates_.ParseMoment(text);
    }

  private:
    LocaleDates dates_;
};

}  // namespace corvela::backends
