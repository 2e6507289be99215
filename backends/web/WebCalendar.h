#pragma once

#include "headless/LocaleCalendar.h"

namespace corvela::backends {

// The browser's clock in its time zone, with ISO date forms (2025-03-07, 2025-03-07 14:05:09):
// the page has no C++ locale of the player's culture, and these read back the same anywhere.
class WebCalendar final : public LocaleCalendar {
  public:
    WebCalendar();
    Moment Now() const override;
};

}  // namespace corvela::backends
