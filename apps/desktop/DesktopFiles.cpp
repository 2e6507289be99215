#include "DesktopFiles.h"

#include <cstdlib>
#include <stdexcept>

namespace corvela::desktop {

DesktopFiles FindDesktopFiles(const std::optional<std::string>& assetsOption) {
    DesktopFiles files;
    if (assetsOption) {
        files.assets = *assetsOption;
    } else if (const char* fromEnvironment = std::getenv("CORVELA_ASSETS_DIR");
               fromEnvironment != nullptr && fromEnvironment[0] != '\0') {
        files.assets = fromEnvironment;
    } else {
        files.assets = CORVELA_BUILT_ASSETS_DIR;
    }
    std::error_code error;
    if (!std::filesystem::is_directory(files.assets / "scenes", error)) {
        throw std::runtime_error("no game files in " + files.assets.string() +
                                 " (a folder with scenes/ in it); name it with --assets");
    }
    files.font = CORVELA_FONT_FILE;
    return files;
}

}  // namespace corvela::desktop
