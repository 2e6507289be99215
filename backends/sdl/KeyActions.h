#pragma once

#include <SDL.h>

namespace corvela::backends {

enum class KeyAction {
    None,
    Back,              // Escape, or a back key: the screen's back control
    ToggleFullScreen,  // F11, or Alt+Enter
};

// What a key press means to the game; held keys repeating mean nothing more.
KeyAction ActionForKey(const SDL_KeyboardEvent& key);

}  // namespace corvela::backends
