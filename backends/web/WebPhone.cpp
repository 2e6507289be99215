/*
 * Answers the game's phone requests through the page's script, and opens the store page through
 * the host. Requests that cannot be met return false and leave a log line.
 */
#include "web/WebPhone.h"

#include "services/GameSettings.h"
#include "web/JsBridge.h"

namespace corvela::backends {

WebPhone::WebPhone(platform::Log& log, engine::HostInfo& host, std::string storePage)
    : log_(log), host_(host), storePage_(std::move(storePage)) {}

std::optional<std::string> WebPhone::DefaultLocaleCountry() {
    std::string country = TakeJsString(corvela_host_country());
    // An empty text from the page means the country is unknown, which callers see as no value.
    if (country.empty()) {
        return std::nullopt;
    }
    return country;
}

bool WebPhone::Share(const platform::ShareMessage& message) {
    if (corvela_host_share(message.title.c_str(), message.text.c_str()) == 0) {
        log_.Write("share: this browser can neither share nor copy the text");
        return false;
    }
    return true;
}

bool WebPhone::SharesByClipboard() const {
    return corvela_host_shares_by_clipboard() != 0;
}

bool WebPhone::OpenStorePage(std::string_view packageId) {
    // Both the address pattern and the package identifier are needed to form an address; true
    // afterwards means only that the host was asked.
    if (storePage_.empty() || packageId.empty()) {
        log_.Write("no store page to open");
        return false;
    }
    host_.OpenUrl(StorePageAddress(storePage_, packageId));
    return true;
}

}  // namespace corvela::backends
