#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace corvela::desktop {

// Where the program finds what it reads.
struct DesktopFiles {
    std::filesystem::path assets;
    std::filesystem::path font;
};

// The assets folder named on the command line, else by $CORVELA_ASSETS_DIR, else the first one
// found from the program's own folder: the installed layout (bin/ beside share/corvela/), wherever
// the install was moved, then the source tree the build was made from. The font is the one among
// the assets, else the build's own. Throws std::runtime_error naming the places it looked in when
// none holds the game's files.
DesktopFiles FindDesktopFiles(const std::optional<std::string>& assetsOption,
                              const std::filesystem::path& programFolder);

}  // namespace corvela::desktop
