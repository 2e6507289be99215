#pragma once

#include <string>

#include "headless/LocaleDates.h"
#include "platform/Calendar.h"

namespace corvela::backends {

// A calendar whose date forms are those of a LocaleDates; the clock is the deriving one's.
class LocaleCalendar : public platform::Calendar {
  public:
    explicit LocaleCalendar(LocaleDates dates) : dates_(std::move(dates)) {}

    std::string ShortDate(Day day) const override { return dates_.Format(day); }
    std::string GeneralDateTime(Moment moment) const override { return dates_.Format(moment); }
    std::optional<Day> ParseShortDate(std::string_view text) const override {
        return dates_.ParseDay(text);
    }
    std::optional<Moment> ParseGeneralDateTime(std::string_view text) const override {
        return dates_.ParseMoment(text);
    }

  protected:
    void SetDates(LocaleDates dates) { dates_ = std::move(dates); }

  private:
    LocaleDates dates_;
};

}  // namespace corvela::backends
