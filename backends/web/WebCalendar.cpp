/*
 * Builds the calendar's current moment from the date and time parts the page reports.
 */
#include "web/WebCalendar.h"

#include <locale>

#include "web/JsBridge.h"

namespace corvela::backends {

WebCalendar::WebCalendar()
    : LocaleCalendar(LocaleDates(std::locale::classic(), "%Y-%m-%d", "%Y-%m-%d %H:%M:%S")) {}

platform::Calendar::Moment WebCalendar::Now() const {
    // The page writes all six parts in this order.
    int parts[6] = {1970, 1, 1, 0, 0, 0};  // year, month, day, hour, minute, second
    corvela_host_local_time(parts);
    const std::chrono::year_month_day date(std::chrono::year(parts[0]),
                                           std::chrono::month(static_cast<unsigned>(parts[1])),
                                           std::chrono::day(static_cast<unsigned>(parts[2])));
    // The clock parts are added to the day: 14, 5 and 9 add 50709 seconds.
    return Day(date) + std::chrono::hours(parts[3]) + std::chrono::minutes(parts[4]) +
           std::chrono::seconds(parts[5]);
}

}  // namespace corvela::backends
