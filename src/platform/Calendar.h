#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace corvela::platform {

// The device's clock and the date forms of its current culture. Dates the game stores are
// texts in these forms, read back with the same culture; a text the culture no longer
// reads (the player changed the device's format) gives nullopt, never a guess.
class Calendar {
  public:
    // Wall-clock time of the device, to the second; its days start at local midnight.
    using Moment = std::chrono::local_seconds;
    using Day = std::chrono::local_days;

    virtual ~Calendar() = default;

    virtual Moment Now() const = 0;

    // The culture's short date form, without the time of day ("07.03.2025", "3/7/2025").
    virtual std::string ShortDate(Day day) const = 0;
    // The culture's general date-and-time form: the short date and the time of day.
    virtual std::string GeneralDateTime(Moment moment) const = 0;

    virtual std::optional<Day> ParseShortDate(std::string_view text) const = 0;
    virtual std::optional<Moment> ParseGeneralDateTime(std::string_view text) const = 0;

    Day Today() const { return std::chrono::floor<std::chrono::days>(Now()); }
};

}  // namespace corvela::platform
