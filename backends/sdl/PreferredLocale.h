#pragma once

#include <SDL.h>

#include <optional>
#include <string>

namespace corvela::backends {

struct PreferredLocale {
    std::string language = "en";         // two lower-case letters
    std::optional<std::string> country;  // as the system gives it ("RU"); none when not told
};

// The user's locale as SDL reads it from the system (LANG, then LANGUAGE, on Linux): the
// language of the first preferred locale, and the first country any of them names. English
// when the system prefers nothing.
PreferredLocale ReadPreferredLocale();

// The same from a list SDL gave (ended by an entry without a language); null is no list.
PreferredLocale PreferredLocaleFrom(const SDL_Locale* locales);

}  // namespace corvela::backends
