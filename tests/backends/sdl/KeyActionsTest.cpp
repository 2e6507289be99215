/*
 * Builds SDL keyboard events from a table of cases and checks the action each one maps to, one
 * test a row.
 */
#include <gtest/gtest.h>

#include "sdl/KeyActions.h"

namespace corvela::backends {
namespace {

// One row: the event's key, modifiers, repeat flag and type, and the action it must give. SDL sets
// repeat to a value other than 0 while a key is held.
struct KeyCase {
    SDL_Keycode key;
    Uint16 modifiers;
    Uint8 repeat;
    Uint32 type;
    KeyAction action;
};

class KeyActionsTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyActionsTest, MapsTheKeyToItsAction) {
    SDL_KeyboardEvent key{};
    key.type = GetParam().type;
    key.repeat = GetParam().repeat;
    key.keysym.sym = GetParam().key;
    key.keysym.mod = GetParam().modifiers;
    EXPECT_EQ(ActionForKey(key), GetParam().action);
}

// Return is tried with the left Alt and the keypad's Enter with the right one. The last three rows
// check that Return alone, Return with Ctrl and Alt with another key do nothing.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyActionsTest,
    ::testing::Values(KeyCase{SDLK_ESCAPE, 0, 0, SDL_KEYDOWN, KeyAction::Back},
                      KeyCase{SDLK_AC_BACK, 0, 0, SDL_KEYDOWN, KeyAction::Back},
                      KeyCase{SDLK_ESCAPE, 0, 1, SDL_KEYDOWN, KeyAction::None},  // held down
                      KeyCase{SDLK_ESCAPE, 0, 0, SDL_KEYUP, KeyAction::None},
                      KeyCase{SDLK_F11, 0, 0, SDL_KEYDOWN, KeyAction::ToggleFullScreen},
                      KeyCase{SDLK_RETURN, KMOD_LALT, 0, SDL_KEYDOWN, KeyAction::ToggleFullScreen},
                      KeyCase{SDLK_KP_ENTER, KMOD_RALT, 0, SDL_KEYDOWN,
                              KeyAction::ToggleFullScreen},
                      KeyCase{SDLK_RETURN, 0, 0, SDL_KEYDOWN, KeyAction::None},
                      KeyCase{SDLK_RETURN, KMOD_LCTRL, 0, SDL_KEYDOWN, KeyAction::None},
                      KeyCase{SDLK_a, KMOD_LALT, 0, SDL_KEYDOWN, KeyAction::None}));

}  // namespace
}  // namespace corvela::backends
