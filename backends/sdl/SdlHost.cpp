/*
 * Holds the screen size and language the engine asks for, and turns its requests to open a page or
 * quit into SDL calls, logging the failures SDL reports.
 */
#include "sdl/SdlHost.h"

#include <SDL.h>

#include <algorithm>

namespace corvela::backends {

SdlHost::SdlHost(platform::Log& log, std::string language, int width, int height)
    : log_(log),
      language_(std::move(language)),
      width_(std::max(1, width)),
      height_(std::max(1, height)) {}

void SdlHost::SetScreenSize(int width, int height) {
    // At least one pixel each way, as in the constructor: 0 by 0 is kept as 1 by 1.
    width_ = std::max(1, width);
    height_ = std::max(1, height);
}

void SdlHost::OpenUrl(std::string_view url) {
    // Copied because SDL_OpenURL needs a terminated string, which a string_view does not promise.
    const std::string address(url);
    if (!address.starts_with("https://") && !address.starts_with("http://")) {
        log_.Write("not a web address, not opened: " + address);
        return;
    }
    if (!opensBrowser_) {
        log_.Write("web address not opened in a run without a window: " + address);
        return;
    }
    if (SDL_OpenURL(address.c_str()) != 0) {
        log_.Write("cannot open " + address + ": " + SDL_GetError());
    }
}

void SdlHost::Quit() {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    if (SDL_PushEvent(&quit) < 0) {
        log_.Write(std::string("cannot quit: ") + SDL_GetError());
    }
}

}  // namespace corvela::backends
