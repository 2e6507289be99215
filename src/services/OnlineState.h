#pragma once

namespace corvela {

// Whether the game services can be reached, decided once per process by the online check.
// The play screen's state aliases these. A program that must not fetch the check page sets
// both before the first scene: the check then never runs.
struct OnlineState {
    static inline bool InternetChecked = false;
    static inline bool Internet = false;
};

}  // namespace corvela
