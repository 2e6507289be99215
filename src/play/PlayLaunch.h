#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "model/Difficulty.h"

namespace corvela {

// What the program's options ask of the play screen.
struct PlayLaunch {
    // The scene to open first when a level was asked for; otherwise the program's own.
    std::optional<std::string> scene;
    // A designer's level file is played: progress and saved games must go to a throwaway
    // store, or they would mix with the player's own.
    bool levelFile = false;
    // Empty when the options are fine; otherwise one line for the user.
    std::string error;
    // The arguments that are not the play screen's, in order, for the program to read.
    std::vector<std::string> rest;
};

struct ShippedLevel {
    Difficulty diff = Difficulty::Classic5;
    std::int32_t level = 1;
};

// A level of the game named by its difficulty and number ("Bridges6", "12"), or one line
// saying why there is no such level.
std::variant<ShippedLevel, std::string> ReadShippedLevel(const std::string& diffName,
                                                         const std::string& levelText);

// Reads "--level NAME NUMBER" (a shipped level, e.g. --level Bridges6 12) and
// "--level-file PATH --diff NAME" (any level file, read as a level of that difficulty) and
// sets the play state to match, and the play screen opens first. Without either the play
// state is the first level of Classic5 and no scene is asked for; "--diff NAME" alone chooses
// the difficulty of the level selection. The level selection always shows the difficulty that
// is played.
PlayLaunch ApplyPlayOptions(const std::vector<std::string>& args);

// The lines of --help for these options.
std::string PlayOptionsHelp();

}  // namespace corvela
