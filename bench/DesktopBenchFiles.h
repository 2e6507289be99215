#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "DesktopFiles.h"

namespace corvela::bench {

// The shipped assets and font, with the log in a folder of its own, not the player's.
inline desktop::DesktopFiles DesktopBenchFiles() {
    static const std::string folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "corvela-bench-XXXXXX");
        if (mkdtemp(pattern.data()) == nullptr) {
            pattern = std::filesystem::temp_directory_path().string();
        }
        // NOLINTNEXTLINE(concurrency-mt-unsafe): set once, before the first game starts a thread
        setenv("CORVELA_DATA_DIR", pattern.c_str(), 1);
        return pattern;
    }();
    return {CORVELA_ASSETS_DIR, CORVELA_FONT_FILE};
}

}  // namespace corvela::bench
