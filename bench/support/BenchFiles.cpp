/*
 * Points CORVELA_DATA_DIR at a temporary folder once per process, then returns the asset and font
 * paths.
 */
#include "BenchFiles.h"

#include <stdlib.h>

#include <string>

namespace corvela::bench {

desktop::DesktopFiles BenchFiles() {
    static const std::string folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "corvela-bench-XXXXXX");
        // mkdtemp fills in the X's in place; if it fails, the temp directory itself serves.
        if (mkdtemp(pattern.data()) == nullptr) {
            pattern = std::filesystem::temp_directory_path().string();
        }
        setenv("CORVELA_DATA_DIR", pattern.c_str(), 1);
        return pattern;
    }();
    return {CORVELA_ASSETS_DIR, CORVELA_FONT_FILE};
}

}  // namespace corvela::bench
