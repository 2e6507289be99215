/*
 * Turns the command line into one run of the desktop program: a contact sheet, a script, a
 * screenshot or the game in a window. Play options are taken out of the arguments first and the
 * rest is parsed as desktop options; main then finds the files and hands both to one of the four
 * functions. Exit code 2 means that the arguments or the script were refused, and EXIT_FAILURE
 * that the work itself failed. Exceptions from any of the four end in main, which reports them and
 * still quits SDL.
 */
#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "ContactSheet.h"
#include "DesktopFiles.h"
#include "ScreenshotGame.h"
#include "ScriptRunner.h"
#include "StartingHints.h"
#include "WindowedGame.h"
#include "play/PlayLaunch.h"
#include "sqlite/StoreFile.h"
#include "version/Version.h"

namespace {

using namespace corvela::desktop;

// A player who started the game from a menu sees no terminal: say it in a box too.
void Complain(const std::string& message, bool windowed) {
    std::fprintf(stderr, "corvela: %s\n", message.c_str());
    if (windowed) {
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Corvela", message.c_str(), nullptr);
    }
}

// SDL allocates the path and the caller must free it with SDL_free, so it is copied into the
// result first. When SDL cannot tell the folder, the current directory stands in.
std::filesystem::path ProgramFolder() {
    char* base = SDL_GetBasePath();
    if (base == nullptr) {
        return std::filesystem::current_path();
    }
    std::filesystem::path folder(base);
    SDL_free(base);
    return folder;
}

void SetToday(const DesktopOptions& options, corvela::backends::DesktopCalendar& calendar) {
    if (options.today) {
        calendar.SetToday(*corvela::backends::DesktopCalendar::ReadIsoDay(*options.today));
    }
}

int TakeScreenshot(const DesktopOptions& options, const DesktopFiles& files) {
    ScreenshotGame game(options.screen, files, options.scene);
    StoreStartingHints(options, game.Store());  // the scene starts at the first frame
    SetToday(options, game.Calendar());
    // Hints and day must be in place by now, because the first frame of this advance starts the
    // scene.
    game.Advance(options.seconds);
    std::string error;
    if (!game.Save(*options.screenshot, error)) {
        Complain("cannot write " + *options.screenshot + ": " + error, false);
        return EXIT_FAILURE;
    }
    std::printf("wrote %s (%dx%d, scene '%s' after %g s)\n", options.screenshot->c_str(),
                options.screen.width, options.screen.height, options.scene.c_str(),
                options.seconds);
    return EXIT_SUCCESS;
}

int MakeContactSheet(const DesktopOptions& options, const DesktopFiles& files) {
    std::string error;
    if (!WriteContactSheet(files, *options.contactSheet, error)) {
        Complain("cannot make the contact sheet " + *options.contactSheet + ": " + error, false);
        return EXIT_FAILURE;
    }
    std::printf("wrote %s\n", options.contactSheet->c_str());
    return EXIT_SUCCESS;
}

// No script a person writes comes near this; a wrong file given by mistake is refused.
constexpr std::uintmax_t kLargestScript = 1 << 20;

// The script is read, parsed and checked as a whole before its first command runs, so a mistake on
// the last line is reported without playing the lines above it. Messages take the form file:line:
// text.
int RunScript(const DesktopOptions& options, const DesktopFiles& files) {
    const std::string& file = *options.script;
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    // The error is tested first because file_size returns the largest possible value on failure.
    // The limit is 1,048,576 bytes, and a file of exactly that size still passes.
    if (error || size > kLargestScript) {
        Complain("cannot read the script " + file + ": " +
                     (error ? error.message() : std::string("larger than 1 MB")),
                 false);
        return 2;
    }
    std::ifstream stream(file, std::ios::binary);
    std::ostringstream text;
    // Inserting a stream buffer sets the fail bit when no character is copied, so an empty file is
    // refused here just like one that did not open.
    if (!(text << stream.rdbuf())) {
        Complain("cannot read the script " + file, false);
        return 2;
    }
    const auto parsed = ParseScript(text.str());
    if (const auto* wrong = std::get_if<ScriptError>(&parsed)) {
        Complain(file + ":" + std::to_string(wrong->line) + ": " + wrong->message, false);
        return 2;
    }
    const auto& commands = std::get<std::vector<ScriptCommand>>(parsed);
    // With a data folder named, the script plays on the store kept there; without one, progress
    // lives in memory.
    ScreenshotGame game(options.screen, files, options.scene,
                        options.dataDir ? HeadlessStore::DataFolder : HeadlessStore::Memory);
    StoreStartingHints(options, game.Store());
    SetToday(options, game.Calendar());
    ScriptRunner runner(game);
    if (const auto unknown = runner.Check(commands)) {
        Complain(file + ":" + std::to_string(unknown->line) + ": " + unknown->message, false);
        return 2;
    }
    const auto failure = runner.Run(commands);
    // Shutdown comes before the failure is looked at, so a script that stops halfway closes the
    // game the same way as one that finishes.
    game.Shutdown();
    if (failure) {
        Complain(file + ":" + std::to_string(failure->line) + ": " + failure->message, false);
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

int Play(const DesktopOptions& options, const DesktopFiles& files) {
    WindowedGame game(options, files);
    return game.Run() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    // SDL_MAIN_HANDLED keeps SDL from replacing main, so SDL has to be told that the program did
    // its own setup before it is initialised.
    SDL_SetMainReady();
    const corvela::PlayLaunch launch =
        corvela::ApplyPlayOptions(std::vector<std::string>(argv + 1, argv + argc));
    const std::string usage = UsageText() + corvela::PlayOptionsHelp();
    if (!launch.error.empty()) {
        std::fprintf(stderr, "corvela: %s\n\n%s", launch.error.c_str(), usage.c_str());
        return 2;
    }
    auto parsed = ParseCommandLine(launch.rest);
    if (const auto* problem = std::get_if<std::string>(&parsed)) {
        std::fprintf(stderr, "corvela: %s\n\n%s", problem->c_str(), usage.c_str());
        return 2;
    }
    DesktopOptions& options = std::get<DesktopOptions>(parsed);
    if (options.help) {
        std::printf("%s", usage.c_str());
        return EXIT_SUCCESS;
    }
    if (options.version) {
        std::printf("%s", corvela::VersionLine("corvela").c_str());
        return EXIT_SUCCESS;
    }
    // A level asked for opens the play screen; otherwise the game starts at the splash.
    if (!options.sceneChosen && launch.scene) {
        options.scene = *launch.scene;
    }
    options.throwawayProgress = launch.levelFile;
    // Only the mode that plays in a window shows errors in a box; the other three report to stderr
    // alone, so an unattended run is not held up by a dialog.
    const bool windowed = !options.screenshot && !options.script && !options.contactSheet;
    // Stays a failure unless a mode returns, so both handlers below only have to report.
    int result = EXIT_FAILURE;
    try {
        if (options.dataDir) {
            // NOLINTNEXTLINE(concurrency-mt-unsafe): no other thread runs yet.
            setenv("CORVELA_DATA_DIR", options.dataDir->c_str(), 1);
        }
        const DesktopFiles files = FindDesktopFiles(options.assetsDir, ProgramFolder());
        // The order settles a mix of options: given both a contact sheet and a script, only the
        // contact sheet is made.
        result = options.contactSheet ? MakeContactSheet(options, files)
                 : options.script     ? RunScript(options, files)
                 : windowed           ? Play(options, files)
                                      : TakeScreenshot(options, files);
    } catch (const corvela::backends::PreferencesStoreInUse& error) {
        Complain(std::string("the game is running already: ") + error.what(), windowed);
    } catch (const std::exception& error) {
        Complain(error.what(), windowed);
    }
    // By now the mode's function has returned or thrown, so its game and window are already
    // destroyed.
    SDL_Quit();
    return result;
}
