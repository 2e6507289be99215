/*
 * Takes the player out of the app: to the store page, to web pages named in the deployment
 * settings, or into the phone's share function. The settings' page addresses must pass
 * IsWebAddress before the host opens them. A share sets a flag that OnApplicationPause picks up on
 * the return, where the achievement is checked.
 */
#include <string>
#include <string_view>

#include "platform/PlatformServices.h"
#include "platform/engine/Engine.h"
#include "screens/Menu.h"
#include "services/GameCenterAI.h"
#include "services/GameSettings.h"
#include "services/Localizations.h"
#include "services/Rating.h"
#include "services/Sound.h"
#include "shell/PlayEffect.h"

namespace corvela {

namespace {

// A web address with a host after its scheme; the settings may hold anything.
bool IsWebAddress(std::string_view address) {
    for (const std::string_view scheme : {"https://", "http://"}) {
        if (address.starts_with(scheme)) {
            // When "host/page" follows the scheme, host becomes "host". A slash right after the
            // scheme leaves it empty and the address is refused, as it is for a blank, tab or line
            // break anywhere in it. The scheme itself must be in lower case.
            const std::string_view rest = address.substr(scheme.size());
            const std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
            return !host.empty() && address.find_first_of(" \t\r\n") == std::string_view::npos;
        }
    }
    return false;
}

}  // namespace

void Menu::OnRate() {
    PlayEffect(&Sound::PlayButton);
    Rating::OpenStorePage(GetEngine());
}

void Menu::OnPartners() {
    OpenWebPage("advertising partners", DeploymentSettings(GetEngine()).adPartnersUrl);
}

void Menu::OnPolicy() {
    OpenWebPage("advertising data policy", DeploymentSettings(GetEngine()).adDataPolicyUrl);
}

void Menu::OnPolicyMy() {
    OpenWebPage("privacy policy", DeploymentSettings(GetEngine()).privacyPolicyUrl);
}

void Menu::OpenWebPage(std::string_view what, const std::string& address) {
    if (!IsWebAddress(address)) {
        GetEngine().GetLog().Write("no web address for the " + std::string(what) + " page: '" +
                                   address + "'");
        return;
    }
    GetEngine().Host().OpenUrl(address);
}

void Menu::OnShare() {
    PlayEffect(&Sound::PlayButton);
    ShareScreenShot();
    shared = true;
    platform::Preferences& prefs = platform::Prefs();
    if (!prefs.HasKey("Shared")) {
        prefs.SetInt("Shared", 1);
    }
}

// Despite the name, what is filled in here is text; no picture is put into the message.
void Menu::ShareScreenShot() {
    const GameSettings& settings = DeploymentSettings(GetEngine());
    platform::ShareMessage message;
    message.subject = Localizations::Text("name");
    message.title = Localizations::Text("name");
    message.text =
        Localizations::Text("shareText") + " #Corvela#Android#Puzzle" + settings.storePageUrl;
    platform::PhonePlatform* phone = platform::InstalledServices().phone;
    // The phone service may be absent, so the null test has to come before the call to Share.
    if (phone == nullptr || !phone->Share(message)) {
        GetEngine().GetLog().Write("the share could not be started");
        return;
    }
    if (phone->SharesByClipboard()) {
        ShowToast(Localizations::Text("sharedToClipboard"));
    }
}

void Menu::OnApplicationPause(bool paused) {
    // The call on leaving is ignored. On the return the flag is cleared first, so one share leads
    // to one check.
    if (paused || !shared) {
        return;
    }
    shared = false;
    GameCenterAI::CheckAchievement("SharedAch", "Shared", 1,
                                   GameCenterAI::AchievementId("SharedAch"));
}

}  // namespace corvela
