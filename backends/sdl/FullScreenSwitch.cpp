/*
 * Takes a window in and out of full screen, either through SDL or by stretching it borderless over
 * its display. Toggle chooses the way in. A filled windowedPlace_ marks the second way, so IsFull
 * and the next Toggle both rely on it.
 */
#include "sdl/FullScreenSwitch.h"

#include <utility>

namespace corvela::backends {

namespace {

bool HasSdlFullScreen(SDL_Window& window) {
    // SDL_WINDOW_FULLSCREEN_DESKTOP contains this bit too, so both of SDL's full-screen modes
    // count.
    return (SDL_GetWindowFlags(&window) & SDL_WINDOW_FULLSCREEN) != 0;
}

}  // namespace

FullScreenSwitch::FullScreenSwitch(ManagerProbe hasWindowManager)
    : hasWindowManager_(std::move(hasWindowManager)) {}

bool FullScreenSwitch::IsFull(SDL_Window& window) const {
    return windowedPlace_.has_value() || HasSdlFullScreen(window);
}

void FullScreenSwitch::Toggle(SDL_Window& window) {
    // Leaving goes the way entering went, whatever the manager does now.
    if (windowedPlace_) {
        LeaveCovering(window);
    } else if (HasSdlFullScreen(window)) {
        SDL_SetWindowFullscreen(&window, 0);
    } else if (hasWindowManager_(window)) {
        SDL_SetWindowFullscreen(&window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    } else {
        EnterCovering(window);
    }
}

void FullScreenSwitch::EnterCovering(SDL_Window& window) {
    const int display = SDL_GetWindowDisplayIndex(&window);
    SDL_Rect bounds{};
    if (display < 0 || SDL_GetDisplayBounds(display, &bounds) != 0) {
        return;  // no display to cover: the window stays as it is
    }
    // Read before the border, size and position change, because afterwards SDL would report the
    // covering place and the way back would be lost.
    SDL_Rect place{};
    SDL_GetWindowPosition(&window, &place.x, &place.y);
    SDL_GetWindowSize(&window, &place.w, &place.h);
    windowedPlace_ = place;
    SDL_SetWindowBordered(&window, SDL_FALSE);
    SDL_SetWindowPosition(&window, bounds.x, bounds.y);
    SDL_SetWindowSize(&window, bounds.w, bounds.h);
}

void FullScreenSwitch::LeaveCovering(SDL_Window& window) {
    const SDL_Rect place = *windowedPlace_;
    windowedPlace_.reset();
    SDL_SetWindowBordered(&window, SDL_TRUE);
    SDL_SetWindowSize(&window, place.w, place.h);
    SDL_SetWindowPosition(&window, place.x, place.y);
}

}  // namespace corvela::backends
