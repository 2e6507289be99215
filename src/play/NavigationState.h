#pragma once

#include "model/Difficulty.h"

namespace corvela {

// What the play screen tells the screens around it. The menu and the level selection read
// these (they alias them as their own members once they exist).
struct NavigationState {
    // A level was played in this run; the menu's rating prompt waits for it.
    static inline bool played = false;
    // The difficulty the level selection screen opens on.
    static inline Difficulty levelsDiff = Difficulty::Classic5;
};

}  // namespace corvela
