/*
 * Formats through a stream that carries its own locale, and falls back to plain digits when
 * constructing that locale throws.
 */
#include "sdl/ShortDate.h"

#include <cstdio>
#include <iomanip>
#include <locale>
#include <sstream>
#include <stdexcept>

namespace corvela::backends {

std::string FormatShortDate(const std::tm& date, const std::string& localeName) {
    try {
        std::ostringstream out;
        out.imbue(std::locale(localeName.c_str()));
        out << std::put_time(&date, "%x");
        return std::move(out).str();
    } catch (const std::runtime_error&) {
        char iso[32];
        // tm counts years from 1900 and months from 0, so 125, 2 and 7 print as 2025-03-07.
        std::snprintf(iso, sizeof iso, "%04d-%02d-%02d", date.tm_year + 1900, date.tm_mon + 1,
                      date.tm_mday);
        return iso;
    }
}

}  // namespace corvela::backends
