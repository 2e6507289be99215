#pragma once

namespace corvela {

// What the play screen tells the menu (which aliases it as its own member once it exists).
struct NavigationState {
    // A level was played in this run; the menu's rating prompt waits for it.
    static inline bool played = false;
};

}  // namespace corvela
