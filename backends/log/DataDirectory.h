#pragma once

#include <filesystem>

namespace corvela::backends {

// Where the game keeps its files: $CORVELA_DATA_DIR when set (tests, the desktop
// program), else $XDG_DATA_HOME/corvela, else ~/.local/share/corvela.
// Creates the folder. Throws std::runtime_error, saying why, when there is no
// home to put it in or the folder cannot be made.
std::filesystem::path UserDataDirectory();

}  // namespace corvela::backends
