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

// The assets folder named on the command line, else by $CORVELA_ASSETS_DIR, else the one the
// build was made from; the font from the build's settings. Throws std::runtime_error when the
// assets folder does not exist.
DesktopFiles FindDesktopFiles(const std::optional<std::string>& assetsOption);

}  // namespace corvela::desktop
