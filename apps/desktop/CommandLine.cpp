/*
 * Turns the program's arguments into DesktopOptions, or into one message about the first thing
 * wrong. ParseCommandLine walks the arguments once from left to right: flags are set at once, and
 * other options take the next argument as their value and check it with the small readers above
 * it. Rules about combinations wait until the walk is over. When an option is repeated, the last
 * value stands.
 */
#include "CommandLine.h"

#include <charconv>
#include <cmath>
#include <string_view>

#include "sdl/DesktopCalendar.h"

namespace corvela::desktop {

namespace {

// The largest width or height accepted, itself included.
constexpr int kLargestSide = 8192;

// Reads the text as an int only if all of it is a number: "12" gives 12, while "12px", " 12",
// "+12", an empty text and a value too large for int give nothing. A minus sign is accepted, so
// callers check the range themselves.
std::optional<int> WholeNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

std::optional<ScreenSize> ReadScreen(std::string_view text) {
    // Splits at the first x: "1080x2160" gives 1080 and 2160. In "10x20x30" the height would be
    // "20x30", which WholeNumber refuses.
    const std::size_t x = text.find('x');
    if (x == std::string_view::npos) {
        return std::nullopt;
    }
    const auto width = WholeNumber(text.substr(0, x));
    const auto height = WholeNumber(text.substr(x + 1));
    if (!width || !height || *width < 1 || *height < 1 || *width > kLargestSide ||
        *height > kLargestSide) {
        return std::nullopt;
    }
    return ScreenSize{*width, *height};
}

std::optional<double> ReadSeconds(const std::string& text) {
    try {
        std::size_t used = 0;
        const double seconds = std::stod(text, &used);
        // The count of characters used catches trailing text such as "5s". The finite check is
        // needed because stod reads "nan", and NaN would pass both range comparisons.
        if (used != text.size() || !std::isfinite(seconds) || seconds < 0 || seconds > 3600) {
            return std::nullopt;
        }
        return seconds;
    } catch (const std::exception&) {
        // stod throws when there is no number to read or it does not fit a double; both count as a
        // bad value here.
        return std::nullopt;
    }
}

}  // namespace

std::variant<DesktopOptions, std::string> ParseCommandLine(const std::vector<std::string>& args) {
    DesktopOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            // Parsing goes on after --help and --version, so a bad argument later in the line
            // still gives an error message instead of the options.
            options.help = true;
            continue;
        }
        if (arg == "--version") {
            options.version = true;
            continue;
        }
        if (arg == "--software") {
            options.softwareRenderer = true;
            continue;
        }
        if (arg == "--offline") {
            options.offline = true;
            continue;
        }
        // Decided before looking for a value, so an unknown option is reported as unknown even at
        // the end of the line. An option added here needs its own branch below, or its value lands
        // in the last else and becomes the assets folder.
        const bool takesValue = arg == "--screen" || arg == "--screenshot" || arg == "--time" ||
                                arg == "--scene" || arg == "--data-dir" || arg == "--assets" ||
                                arg == "--script" || arg == "--hints" || arg == "--contact-sheet" ||
                                arg == "--today";
        if (!takesValue) {
            return "unknown option '" + arg + "'";
        }
        if (i + 1 >= args.size()) {
            return arg + " needs a value";
        }
        // Takes the next argument whatever it looks like and steps past it: "--scene --offline"
        // asks for a scene named "--offline" and leaves the offline flag unset.
        const std::string& value = args[++i];
        if (arg == "--screen") {
            const auto screen = ReadScreen(value);
            if (!screen) {
                return "--screen wants WIDTHxHEIGHT in pixels, such as 1080x2160, not '" + value +
                       "'";
            }
            options.screen = *screen;
        } else if (arg == "--time") {
            const auto seconds = ReadSeconds(value);
            if (!seconds) {
                return "--time wants seconds from 0 to 3600, not '" + value + "'";
            }
            options.seconds = *seconds;
        } else if (arg == "--hints") {
            const auto hints = WholeNumber(value);
            if (!hints || *hints < 0 || *hints > kMostHints) {
                return "--hints wants a number of hints from 0 to " + std::to_string(kMostHints) +
                       ", not '" + value + "'";
            }
            options.hints = *hints;
        } else if (arg == "--today") {
            if (!backends::DesktopCalendar::ReadIsoDay(value)) {
                return "--today wants a date as 2026-12-25, not '" + value + "'";
            }
            // Kept as text once it has been checked; the date read during the check is dropped.
            options.today = value;
        } else if (value.empty()) {
            // Guards the name and path options below. The options above judge their value
            // themselves and answer with a message of their own.
            return arg + " needs a value";
        } else if (arg == "--screenshot") {
            options.screenshot = value;
        } else if (arg == "--script") {
            options.script = value;
        } else if (arg == "--contact-sheet") {
            options.contactSheet = value;
        } else if (arg == "--scene") {
            options.scene = value;
            // Tells "--scene splash" apart from the default, which has the same scene name.
            options.sceneChosen = true;
        } else if (arg == "--data-dir") {
            options.dataDir = value;
        } else {
            options.assetsDir = value;
        }
    }
    // Checked after the loop, so the order in which the options were given does not matter.
    if (options.contactSheet && (options.script || options.screenshot)) {
        return "--contact-sheet makes its own pictures: it goes without --script and "
               "--screenshot";
    }
    if (options.script && options.screenshot) {
        return "--script and --screenshot cannot be used together (a script takes its own "
               "screenshots)";
    }
    return options;
}

std::string UsageText() {
    // The defaults in this text repeat the initial values in ScreenSize and DesktopOptions, and
    // change together with them.
    return R"(Usage: corvela [options]

The Corvela puzzle game in a window.

  --screen WxH         window size in pixels (default 540x960), e.g. 1080x2160
  --scene NAME         start in scenes/NAME.json instead of the splash screen
  --software           draw with SDL's software renderer
  --offline            skip the online check of the game services
  --hints N            store N hints for the player before the game starts
  --today YYYY-MM-DD   take that day for today (the clock's time of day stays)
  --data-dir DIR       keep preferences and the log in DIR (also $CORVELA_DATA_DIR)
  --assets DIR         read the game's files from DIR (also $CORVELA_ASSETS_DIR)
  --screenshot FILE    no window: run the scene for --time seconds of engine time
                       in frames of 1/60 s, write the screen as a PNG, and quit
  --time SECONDS       engine time before the screenshot (default 1)
  --version            the version of the game
  --script FILE        no window: play the commands of FILE (see the README), exit 0
                       when all ran, 1 when one failed, 2 when one cannot be read;
                       preferences stay in memory unless --data-dir is given
  --contact-sheet FILE no window: every screen and pop-up at the phone shapes, a
                       tablet and two wide windows, in English and Russian, side by
                       side in one PNG (docs/screenshots/contact-sheet.png)
  --help               this text

In the window: F11 or Alt+Enter switches full screen, Escape goes back.
)";
}

}  // namespace corvela::desktop
