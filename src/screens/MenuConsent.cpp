/*
 * Decides from the device's country whether to put the advertising-consent question, and stores
 * the answer. GetConsent records the country's result in FromEEA and opens the panel while
 * EAAConsented is missing; both buttons end in AnswerConsent, which writes that key and closes the
 * panel.
 */
#include <algorithm>
#include <array>
#include <cctype>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "platform/PlatformServices.h"
#include "screens/Menu.h"
#include "services/Admob.h"
#include "shell/Panels.h"
#include "shell/SceneParts.h"

namespace corvela {

namespace {

// The countries of the European Economic Area, and Great Britain, whose players are asked.
constexpr std::array<std::string_view, 31> kConsentCountries = {
    "AT", "BE", "BG", "CY", "CZ", "DE", "DK", "EE", "ES", "FI", "FR", "GB", "GR", "HR", "HU", "IE",
    "IS", "IT", "LI", "LT", "LU", "LV", "MT", "NL", "NO", "PL", "PT", "RO", "SE", "SI", "SK"};

std::string UpperCase(std::string text) {
    // std::toupper is undefined for negative values other than EOF, so each char goes in as
    // unsigned char.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

}  // namespace

void Menu::GetConsent() {
    platform::Preferences& prefs = platform::Prefs();
    platform::Log& log = platform::DiagnosticLog();
    try {
        const std::optional<std::string> country = platform::Phone().DefaultLocaleCountry();
        if (!country) {
            throw std::runtime_error("the device tells no country");
        }
        const std::string code = UpperCase(*country);
        log.Write("country: " + code);
        const bool listed = std::find(kConsentCountries.begin(), kConsentCountries.end(), code) !=
                            kConsentCountries.end();
        prefs.SetInt("FromEEA", listed ? 1 : 0);
    } catch (const std::exception&) {
        // A failure to get the country leaves FromEEA as it was, so the result of an earlier visit
        // still decides below.
        log.Write("Error");
    }
    if (prefs.GetInt("FromEEA") == 1 && !prefs.HasKey("EAAConsented") && instance != nullptr) {
        instance->ShowConsent();
    }
}

void Menu::ShowConsent() {
    SetShown(FogPanel, true);
    SetShown(ConsentPanel, true);
}

void Menu::OnConsentYes() {
    AnswerConsent(true);
}

void Menu::OnConsentNo() {
    AnswerConsent(false);
}

// EAAConsented means that the question was answered, not that the answer was yes. NPA is the
// answer inverted: yes stores 0, no stores 1, and Admob::NPA is set to match at once.
void Menu::AnswerConsent(bool personalised) {
    platform::Preferences& prefs = platform::Prefs();
    prefs.SetInt("EAAConsented", 1);
    prefs.SetInt("NPA", personalised ? 0 : 1);
    Admob::NPA = !personalised;
    SetShown(FogPanel, false);
    SetShown(ConsentPanel, false);
}

}  // namespace corvela
