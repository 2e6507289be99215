#pragma once

#include <string>
#include <vector>

namespace corvela::web {

// What the page's address asks for, as the desktop's options would: "?level=Bridges7,60"
// becomes --level Bridges7 60.
struct WebOptions {
    std::string scene;  // empty: the game's own first scene
    // A fixed clock of this many 1/60 s frames, after which the game stands still (for
    // screenshots that match the desktop's); 0 plays on the page's own clock.
    int frames = 0;
    bool offline = false;
    std::string error;  // empty when the address was understood
};

// The page's query arguments (already turned into "--key value..." by the page) after the play
// screen's own options have been taken out.
WebOptions ParseWebOptions(const std::vector<std::string>& args);

}  // namespace corvela::web
