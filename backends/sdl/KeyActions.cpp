/*
 * Maps one SDL key event to at most one action, using only the event itself, so nothing is
 * remembered between calls.
 */
#include "sdl/KeyActions.h"

namespace corvela::backends {

KeyAction ActionForKey(const SDL_KeyboardEvent& key) {
    if (key.type != SDL_KEYDOWN || key.repeat != 0) {
        return KeyAction::None;
    }
    switch (key.keysym.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return KeyAction::Back;
        case SDLK_F11:
            return KeyAction::ToggleFullScreen;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            // KMOD_ALT covers both Alt keys, so either one with Enter counts.
            return (key.keysym.mod & KMOD_ALT) != 0 ? KeyAction::ToggleFullScreen : KeyAction::None;
        default:
            return KeyAction::None;
    }
}

}  // namespace corvela::backends
