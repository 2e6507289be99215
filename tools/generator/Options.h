/*
 * Holds what the command line decides, together with the usage text and the parser that fills it.
 * Several starting values stand for "not given" and are what ParseOptions tests when it applies
 * defaults, so they must stay apart from the values a user can enter.
 */
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "model/Difficulty.h"

namespace corvela::generator {

struct Options {
    std::filesystem::path levels = "assets/Levels";
    // Stays empty after parsing with --no-report, or when a partial run names no file.
    std::optional<std::filesystem::path> report;
    std::vector<Difficulty> difficulties;
    std::size_t levelsEach = 0;
    std::uint64_t seed = 0;
    // ParseOptions replaces 0, so the value it returns is at least 1.
    unsigned threads = 0;
    bool help = false;
    bool version = false;
};

// The defaults quoted here are plain text and have to be changed together with the initialisers
// above and with ParseOptions.
inline constexpr const char* kUsage =
    "usage: corvela-generate [--levels DIR] [--report FILE | --no-report] [--diff NAME]...\n"
    "                        [--count N] [--jobs N] [--seed N]\n"
    "\n"
    "Makes every level of the game, each proven to have exactly one solution by the game's\n"
    "own search, writes them to DIR/<difficulty>/<value>-<n> and a report on the set.\n"
    "Run it from the repository root.\n"
    "\n"
    "  --levels DIR   where the level folders go (default assets/Levels)\n"
    "  --report FILE  the report (default docs/levels.md when all difficulties are made)\n"
    "  --no-report    write no report\n"
    "  --diff NAME    make only this difficulty (Classic5 ... Greedy8); may be repeated\n"
    "  --count N      levels per difficulty instead of the game's counts\n"
    "  --jobs N       threads (default: all cores); the levels do not depend on it\n"
    "  --seed N       another set of levels; the shipped set uses the default\n"
    "  --version      the version of the generator\n";

// The options, or a message saying what is wrong with them.
std::variant<Options, std::string> ParseOptions(const std::vector<std::string>& args);

}  // namespace corvela::generator
