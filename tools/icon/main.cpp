// corvela-icon: draws the game's SVG icon as a square PNG of a given size, with the same
// rasteriser the game draws its sprites with.

#include <SDL.h>
#include <SDL_image.h>

#include <charconv>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "Surface.h"
#include "version/Version.h"

namespace {

constexpr const char* kUsage =
    "usage: corvela-icon ICON.svg SIZE OUT.png\n"
    "       corvela-icon --version\n"
    "Draws ICON.svg as a SIZE x SIZE PNG (SIZE from 16 to 1024).\n";

constexpr int kSmallest = 16;
constexpr int kLargest = 1024;

// Accepts only text that is a number from its first to its last character: "64" passes, while
// "64px" stops before the end and "+64" does not parse at all. A number out of range, such as 8,
// is still stored in size, so callers must go by the return value.
bool ReadSize(std::string_view text, int& size) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
    return error == std::errc() && end == text.data() + text.size() && size >= kSmallest &&
           size <= kLargest;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string_view(argv[1]) == "--version") {
        std::fputs(corvela::VersionLine("corvela-icon").c_str(), stdout);
        return 0;
    }
    int size = 0;
    // The argument count is tested first, so argv[2] is read only when it exists.
    if (argc != 4 || !ReadSize(argv[2], size)) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    std::ifstream file(argv[1], std::ios::binary);
    if (!file.is_open()) {
        std::fprintf(stderr, "corvela-icon: cannot read %s\n", argv[1]);
        return 1;
    }
    std::ostringstream svg;
    svg << file.rdbuf();
    const corvela::sprites::Raster raster = corvela::sprites::RasteriseSvg(svg.str(), size, size);
    // The surface is tested for null before its sides are read. A raster with either side
    // different from the requested size is refused, so no PNG of another shape is written.
    if (!raster.surface || raster.surface->w != size || raster.surface->h != size) {
        std::fprintf(stderr, "corvela-icon: %s does not draw as a %dx%d square: %s\n", argv[1],
                     size, size, raster.error.c_str());
        return 1;
    }
    // IMG_SavePNG returns 0 on success.
    if (IMG_SavePNG(raster.surface.get(), argv[3]) != 0) {
        std::fprintf(stderr, "corvela-icon: cannot write %s: %s\n", argv[3], IMG_GetError());
        return 1;
    }
    SDL_Quit();
    return 0;
}
