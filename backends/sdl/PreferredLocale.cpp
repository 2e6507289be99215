/*
 * Reduces SDL's ordered locale list to one language and one country, keeping the defaults of
 * PreferredLocale for whatever the list does not supply.
 */
#include "sdl/PreferredLocale.h"

#include <cctype>

namespace corvela::backends {

namespace {

bool IsLanguageCode(const char* text) {
    // The second character is read only after the first proves a letter, so an empty string is not
    // read past its end.
    return std::isalpha(static_cast<unsigned char>(text[0])) != 0 &&
           std::isalpha(static_cast<unsigned char>(text[1])) != 0;
}

}  // namespace

PreferredLocale PreferredLocaleFrom(const SDL_Locale* locales) {
    PreferredLocale locale;
    bool languageSet = false;
    for (const SDL_Locale* at = locales; at != nullptr && at->language != nullptr; ++at) {
        // "C" and "POSIX" name no language.
        if (!languageSet && IsLanguageCode(at->language)) {
            locale.language = {static_cast<char>(std::tolower(at->language[0])),
                               static_cast<char>(std::tolower(at->language[1]))};
            languageSet = true;
        }
        // Searched separately from the language: "de" without a country, then "fr" with "CA",
        // gives "de" and "CA".
        if (!locale.country && at->country != nullptr && at->country[0] != '\0') {
            locale.country = at->country;
        }
    }
    return locale;
}

PreferredLocale ReadPreferredLocale() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    PreferredLocale locale = PreferredLocaleFrom(locales);
    SDL_free(locales);
    return locale;
}

}  // namespace corvela::backends
