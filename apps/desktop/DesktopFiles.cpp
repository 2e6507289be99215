/*
 * Finds the folder with the game's files and a font to go with it. PlacesToLook lists the
 * candidates, and the first with a scenes folder in it wins.
 */
#include "DesktopFiles.h"

#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace corvela::desktop {

namespace {

namespace fs = std::filesystem;

bool HoldsGameFiles(const fs::path& folder) {
    // With an error code, a missing or unreadable folder answers false instead of throwing.
    std::error_code error;
    return fs::is_directory(folder / "scenes", error);
}

std::vector<fs::path> PlacesToLook(const std::optional<std::string>& assetsOption,
                                   const fs::path& programFolder) {
    // A folder named by option or environment is the only candidate: if it lacks the files, the
    // search fails and does not fall back.
    if (assetsOption) {
        return {*assetsOption};
    }
    if (const char* fromEnvironment = std::getenv("CORVELA_ASSETS_DIR");
        fromEnvironment != nullptr && fromEnvironment[0] != '\0') {
        return {fromEnvironment};
    }
    // Folds any ".." by text alone, without touching the disk.
    return {(programFolder / CORVELA_INSTALLED_ASSETS).lexically_normal(),
            (programFolder / CORVELA_BUILT_ASSETS).lexically_normal()};
}

}  // namespace

DesktopFiles FindDesktopFiles(const std::optional<std::string>& assetsOption,
                              const fs::path& programFolder) {
    const std::vector<fs::path> places = PlacesToLook(assetsOption, programFolder);
    for (const fs::path& place : places) {
        if (!HoldsGameFiles(place)) {
            continue;
        }
        DesktopFiles files{place, place / "fonts" / "DejaVuSans.ttf"};
        std::error_code error;
        if (!fs::is_regular_file(files.font, error)) {
            files.font = CORVELA_FONT_FILE;
        }
        return files;
    }
    std::string looked;
    for (const fs::path& place : places) {
        looked += (looked.empty() ? "" : ", ") + place.string();
    }
    throw std::runtime_error("no game files (a folder with scenes/ in it) in " + looked +
                             "; name the folder with --assets or $CORVELA_ASSETS_DIR");
}

}  // namespace corvela::desktop
