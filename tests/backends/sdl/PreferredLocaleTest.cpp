/*
 * Checks how a language and a country are chosen, first from hand-made SDL locale lists and then
 * from environment variables set for the length of a test. The two may come from different entries
 * of a list, and with nothing usable the answer is English with no country.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "sdl/PreferredLocale.h"

namespace corvela::backends {
namespace {

struct ListCase {
    std::vector<std::pair<const char*, const char*>> locales;  // language, country (or null)
    std::string language;
    std::optional<std::string> country;
};

class PreferredLocaleFromTest : public ::testing::TestWithParam<ListCase> {};

TEST_P(PreferredLocaleFromTest, TakesTheFirstLanguageAndTheFirstCountryGiven) {
    std::vector<SDL_Locale> list;
    for (const auto& [language, country] : GetParam().locales) {
        list.push_back({language, country});
    }
    // SDL's lists carry no length and end at an entry whose language is null; with no locales
    // before it, this entry alone is the empty list.
    list.push_back({nullptr, nullptr});
    const PreferredLocale locale = PreferredLocaleFrom(list.data());
    EXPECT_EQ(locale.language, GetParam().language);
    EXPECT_EQ(locale.country, GetParam().country);
}

// In the third row the first entry has no country, so en comes from it and AT from the second. The
// fifth passes over C, which names no language, and takes pl and PL. PT comes out in lower case,
// and an empty country counts as none.
INSTANTIATE_TEST_SUITE_P(Lists, PreferredLocaleFromTest,
                         ::testing::Values(ListCase{{{"ru", "RU"}}, "ru", "RU"},
                                           ListCase{{{"uk", "UA"}}, "uk", "UA"},
                                           ListCase{{{"en", nullptr}, {"de", "AT"}}, "en", "AT"},
                                           ListCase{{{"PT", "br"}}, "pt", "br"},
                                           ListCase{{{"C", nullptr}, {"pl", "PL"}}, "pl", "PL"},
                                           ListCase{{{"fr", ""}}, "fr", std::nullopt},
                                           ListCase{{}, "en", std::nullopt}));

// SDL_GetPreferredLocales returns null when it fails, so a null pointer has to work as well as an
// empty list.
TEST(PreferredLocaleFrom, NoListIsEnglishWithoutACountry) {
    const PreferredLocale locale = PreferredLocaleFrom(nullptr);
    EXPECT_EQ(locale.language, "en");
    EXPECT_EQ(locale.country, std::nullopt);
}

// Sets the locale variables SDL reads for one test and puts them back afterwards.
class LocaleEnvironment {
  public:
    LocaleEnvironment(const char* lang, const char* language) {
        for (const char* name : {"LANG", "LANGUAGE"}) {
            const char* value = std::getenv(name);
            // The value is copied, because the pointer from getenv may not survive the setenv that
            // follows; nullopt records that the variable was not set.
            saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        }
        Set("LANG", lang);
        Set("LANGUAGE", language);
    }
    ~LocaleEnvironment() {
        for (const auto& [name, value] : saved_) {
            Set(name, value ? value->c_str() : nullptr);
        }
    }

  private:
    // Null removes the variable, which is not the same as setting it to an empty string.
    static void Set(const std::string& name, const char* value) {
        if (value != nullptr) {
            setenv(name.c_str(), value, 1);
        } else {
            unsetenv(name.c_str());
        }
    }
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

struct EnvironmentCase {
    const char* lang;
    const char* language;
    std::string expectedLanguage;
    std::optional<std::string> expectedCountry;
};

class ReadPreferredLocaleTest : public ::testing::TestWithParam<EnvironmentCase> {};

TEST_P(ReadPreferredLocaleTest, FollowsTheSystemsLocaleVariables) {
    LocaleEnvironment environment(GetParam().lang, GetParam().language);
    const PreferredLocale locale = ReadPreferredLocale();
    EXPECT_EQ(locale.language, GetParam().expectedLanguage);
    EXPECT_EQ(locale.country, GetParam().expectedCountry);
}

// LANG wins over LANGUAGE where both are set: es_MX with fr gives es and MX. From de:en the first
// language is taken, without a country, and C.UTF-8 falls back to English.
INSTANTIATE_TEST_SUITE_P(Variables, ReadPreferredLocaleTest,
                         ::testing::Values(EnvironmentCase{"ru_RU.UTF-8", nullptr, "ru", "RU"},
                                           EnvironmentCase{"uk_UA.UTF-8", nullptr, "uk", "UA"},
                                           EnvironmentCase{"C.UTF-8", nullptr, "en", std::nullopt},
                                           EnvironmentCase{nullptr, "de:en", "de", std::nullopt},
                                           EnvironmentCase{"es_MX.UTF-8", "fr", "es", "MX"}));

}  // namespace
}  // namespace corvela::backends
