#pragma once

#include <string>
#include <vector>

namespace corvela {

// What the program's options ask of the play screen.
struct PlayLaunch {
    // The scene to open first.
    std::string scene = "game";
    // A designer's level file is played: progress and saved games must go to a throwaway
    // store, or they would mix with the player's own.
    bool levelFile = false;
    // Empty when the options are fine; otherwise one line for the user.
    std::string error;
    // The arguments that are not the play screen's, in order, for the program to read.
    std::vector<std::string> rest;
};

// Reads "--level NAME NUMBER" (a shipped level, e.g. --level Bridges6 12) and
// "--level-file PATH --diff NAME" (any level file, read as a level of that difficulty) and
// sets the play state to match. Without either the first level of Classic5 is played;
// "--diff NAME" alone chooses the difficulty of the level selection. The level selection
// always shows the difficulty that is played.
PlayLaunch ApplyPlayOptions(const std::vector<std::string>& args);

// The lines of --help for these options.
std::string PlayOptionsHelp();

}  // namespace corvela
