// corvela-sprites: checks the game's SVG sprites and draws a contact sheet of them.

#include <SDL.h>
#include <SDL_image.h>

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "CellMockup.h"
#include "ContactSheet.h"
#include "SpriteCheck.h"
#include "SpriteLibrary.h"
#include "version/Version.h"

namespace {

using namespace corvela::sprites;

constexpr const char* kUsage =
    "usage: corvela-sprites [--check] [--sheet FILE.png] [--mockup FILE.png] [--scale S]\n"
    "                       SPRITE_FOLDER\n"
    "       corvela-sprites --version\n"
    "Loads every SVG of the folder at the scale the way the game does and reports what is\n"
    "wrong with each one.\n"
    "  --check        only that (also what happens without the options below)\n"
    "  --sheet FILE   also write a contact sheet PNG (sprites, tinted row, cell mock-up)\n"
    "  --mockup FILE  also write the cell mock-up alone\n"
    "  --scale S      pixels per screen unit, 1 for a 450 pixel wide screen (default 1)\n"
    "Exit status: 0 when every sprite passes, 1 when one does not, 2 on a usage error.\n";

// What the command line asked for. An unset sheet or mockup means that picture is not wanted;
// folder has no default, and ParseOptions fails without it.
struct Options {
    std::optional<std::string> sheet;
    std::optional<std::string> mockup;
    float scale = 1;
    std::filesystem::path folder;
};

// Accepts a number only if it uses up the whole text: "2x" parses as 2 but stops at the x and is
// refused. The !(value > 0) form also turns away "nan", which from_chars can read, and "inf" fails
// the upper limit.
std::optional<float> ParseScale(std::string_view text) {
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !(value > 0) || value > 8) {
        return std::nullopt;
    }
    return value;
}

// Returns nothing on any argument it cannot place, and main then prints the usage text. An option
// that lacks its value, such as a final --sheet, matches no branch and ends up in the last else,
// as do an unknown option, an empty argument and a second folder.
std::optional<Options> ParseOptions(int argc, char** argv) {
    Options options;
    bool haveFolder = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--check") {
            // Every run checks; the flag only says so.
        } else if (arg == "--sheet" && hasValue) {
            options.sheet = argv[++i];
        } else if (arg == "--mockup" && hasValue) {
            options.mockup = argv[++i];
        } else if (arg == "--scale" && hasValue) {
            // The increment steps over the value so the loop does not take it for the folder.
            const auto scale = ParseScale(argv[++i]);
            if (!scale) {
                std::fprintf(stderr, "corvela-sprites: --scale takes a number above 0, up to 8\n");
                return std::nullopt;
            }
            options.scale = *scale;
        } else if (!arg.empty() && arg[0] != '-' && !haveFolder) {
            options.folder = arg;
            haveFolder = true;
        } else {
            return std::nullopt;
        }
    }
    if (!haveFolder) {
        return std::nullopt;
    }
    return options;
}

// Prints every problem; returns how many sprites have one.
int CheckAll(const std::vector<SpriteFile>& files, float scale) {
    int failing = 0;
    for (const SpriteFile& file : files) {
        std::vector<std::string> problems;
        // An unreadable file has no text worth checking, so this stands as its single problem.
        if (!file.readable) {
            problems.push_back("cannot be read");
        } else {
            problems = CheckSprite(file.name, file.text, scale);
        }
        for (const std::string& problem : problems) {
            std::printf("%s.svg: %s\n", file.name.c_str(), problem.c_str());
        }
        // Counts sprites, not messages: one with three problems adds 1.
        failing += problems.empty() ? 0 : 1;
    }
    return failing;
}

bool SavePicture(const SurfacePtr& picture, const std::string& file) {
    // The null test comes first, so a picture that could not be built is reported like a failed
    // write and never reaches IMG_SavePNG.
    if (!picture || IMG_SavePNG(picture.get(), file.c_str()) != 0) {
        std::fprintf(stderr, "corvela-sprites: cannot write %s: %s\n", file.c_str(),
                     SDL_GetError());
        return false;
    }
    std::printf("%dx%d picture written to %s\n", picture->w, picture->h, file.c_str());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // Works only as the sole argument; next to others, --version goes to ParseOptions and is
    // refused as an unknown option.
    if (argc == 2 && std::string_view(argv[1]) == "--version") {
        std::fputs(corvela::VersionLine("corvela-sprites").c_str(), stdout);
        return 0;
    }
    const auto options = ParseOptions(argc, argv);
    if (!options) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    // A path that does not exist also gives false here, so it gets the same message and the usage
    // status 2.
    if (!std::filesystem::is_directory(options->folder)) {
        std::fprintf(stderr, "corvela-sprites: %s is not a folder\n",
                     options->folder.string().c_str());
        return 2;
    }
    const std::vector<SpriteFile> files = ReadSpriteFolder(options->folder);
    // An empty folder counts as a failure, so a wrong path in a build script does not pass as zero
    // faulty sprites.
    if (files.empty()) {
        std::fprintf(stderr, "corvela-sprites: no .svg files in %s\n",
                     options->folder.string().c_str());
        return 1;
    }

    const int failing = CheckAll(files, options->scale);
    std::printf("%zu sprites checked at scale %g: %d with problems\n", files.size(),
                static_cast<double>(options->scale), failing);

    // Starts from the check result and can only get worse: a picture that fails to save sets 1,
    // and one that is saved does not clear an earlier 1.
    int status = failing == 0 ? 0 : 1;
    // Pictures are drawn even when sprites failed the check, from the same files already read
    // above.
    if (options->sheet || options->mockup) {
        IMG_Init(IMG_INIT_PNG);
        const SpriteLibrary library(files);
        // The picture is built only if its option was given. A failed sheet does not stop the
        // mock-up from being tried.
        if (options->sheet &&
            !SavePicture(BuildContactSheet(library, options->scale), *options->sheet)) {
            status = 1;
        }
        if (options->mockup &&
            !SavePicture(BuildCellMockup(library, options->scale), *options->mockup)) {
            status = 1;
        }
        IMG_Quit();
    }
    SDL_Quit();
    return status;
}
