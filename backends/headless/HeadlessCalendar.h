#pragma once

#include <locale>
#include <string>

#include "headless/LocaleCalendar.h"

namespace corvela::backends {

// A culture's date forms as strftime patterns (read in the classic locale).
struct Culture {
    std::string shortDate;
    std::string dateTime;

    static Culture Russian() { return {"%d.%m.%Y", "%d.%m.%Y %H:%M:%S"}; }
    static Culture UnitedStates() { return {"%m/%d/%Y", "%m/%d/%Y %H:%M:%S"}; }
};

// A clock that stands still until the test moves it, in the culture the test sets.
class HeadlessCalendar final : public LocaleCalendar {
  public:
    HeadlessCalendar() : HeadlessCalendar(Culture::Russian()) {}
    explicit HeadlessCalendar(const Culture& culture) : LocaleCalendar(Make(culture)) {}

    Moment Now() const override { return now_; }

    void SetNow(Moment now) { now_ = now; }
    void Advance(std::chrono::seconds by) { now_ += by; }
    void SetCulture(const Culture& culture) { SetDates(Make(culture)); }

  private:
    static LocaleDates Make(const Culture& culture) {
        return LocaleDates(std::locale::classic(), culture.shortDate, culture.dateTime);
    }

    // Noon of an ordinary Wednesday, so that an hour either way stays on the same day.
    Moment now_ = Day(std::chrono::year(2026) / 12 / 23) + std::chrono::hours(12);
};

}  // namespace corvela::backends
