/*
 * Serves phone features from stored values, SDL's clipboard and the host, which does the actual
 * opening of a store page.
 */
#include "sdl/SdlPhone.h"

#include <SDL.h>

#include "services/GameSettings.h"

namespace corvela::backends {

SdlPhone::SdlPhone(platform::Log& log, engine::HostInfo& host, std::optional<std::string> country,
                   std::string storePage)
    : log_(log), host_(host), country_(std::move(country)), storePage_(std::move(storePage)) {}

bool SdlPhone::Share(const platform::ShareMessage& message) {
    if (SDL_SetClipboardText(message.text.c_str()) != 0) {
        log_.Write(std::string("share: the clipboard refused the text: ") + SDL_GetError());
        return false;
    }
    log_.Write("share: the text is on the clipboard: " + message.text);
    return true;
}

std::string SdlPhone::StorePageAddress(std::string_view packageId) const {
    // The qualification picks the free function; the bare name would find this member.
    return corvela::StorePageAddress(storePage_, packageId);
}

bool SdlPhone::OpenStorePage(std::string_view packageId) {
    if (storePage_.empty() || packageId.empty()) {
        log_.Write("no store page to open");
        return false;
    }
    host_.OpenUrl(StorePageAddress(packageId));
    // True means the address went to the host, not that a page opened: OpenUrl returns nothing,
    // and SdlHost only logs an address it refuses.
    return true;
}

}  // namespace corvela::backends
