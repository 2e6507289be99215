#pragma once

#include <ctime>
#include <string>

namespace corvela::backends {

// The date in the short form of a locale ("" is the user's own, from the environment), such as
// 07.03.2025 in Russian. A locale the system does not have (a fresh Debian has none generated)
// gives the ISO form 2025-03-07 instead. The program's global locale is never touched, so
// numbers written to files keep their form.
std::string FormatShortDate(const std::tm& date, const std::string& localeName = "");

}  // namespace corvela::backends
