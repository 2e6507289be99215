#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace corvela::desktop {

struct ScreenSize {
    int width = 540;
    int height = 960;

    friend bool operator==(const ScreenSize&, const ScreenSize&) = default;
};

struct DesktopOptions {
    ScreenSize screen;
    // Headless: render to this PNG after `seconds` of engine time, then quit.
    std::optional<std::string> screenshot;
    double seconds = 1.0;
    // Headless: play this script, then quit.
    std::optional<std::string> script;
    // Headless: every screen at the phone shapes in both languages, in one PNG.
    std::optional<std::string> contactSheet;
    std::string scene = "splash";
    bool sceneChosen = false;  // --scene was given
    // A designer's level file is played: progress goes to a store that dies with the run.
    bool throwawayProgress = false;
    std::optional<std::string> dataDir;
    std::optional<std::string> assetsDir;
    bool softwareRenderer = false;
    bool offline = false;
    // Stored under "Hints" before the first scene, for people trying the game.
    std::optional<int> hints;
    // The day the game takes for today ("2026-12-25"), for scripts and tests across days.
    std::optional<std::string> today;
    bool help = false;
    bool version = false;
};

// The options, or a message saying what is wrong with them.
std::variant<DesktopOptions, std::string> ParseCommandLine(const std::vector<std::string>& args);

std::string UsageText();

// The largest --hints a run takes.
inline constexpr int kMostHints = 9999;

}  // namespace corvela::desktop
