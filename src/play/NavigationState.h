#pragma once

#include "model/Difficulty.h"

namespace corvela {

// What the play screen tells the level selection (its own member once that screen exists).
struct NavigationState {
    // The difficulty the level selection screen opens on.
    static inline Difficulty levelsDiff = Difficulty::Classic5;
};

}  // namespace corvela
