/*
 * Takes the first argument as a command name, passes the remaining ones to that command and
 * returns its result as the exit code. Requests for help or the version are answered first, on
 * standard output. A missing or unknown command puts the usage text on standard error and returns
 * kExitUsage.
 */
#include <cstring>
#include <iostream>
#include <new>
#include <string>
#include <vector>

#include "Commands.h"
#include "version/Version.h"

namespace {

constexpr const char* kUsage =
    "usage: corvela-levels <command> [options]\n"
    "\n"
    "Reads level files, lists every way their numbers can go and finds every solution,\n"
    "with the same code the game runs.\n"
    "\n"
    "commands:\n"
    "  solve FILE   candidates, solutions and the first solution of one level\n"
    "  check PATH…  reads and solves every level file under the given folders or files\n"
    "  grade FILE…  solves levels as a person does, by named rules, and grades them\n"
    "\n"
    "Run 'corvela-levels <command> --help' for a command's options,\n"
    "'corvela-levels --version' for the version.\n";

}  // namespace

int main(int argc, char** argv) {
    using namespace corvela::tools;
    if (argc < 2) {
        std::cerr << kUsage;
        return kExitUsage;
    }
    const std::string command = argv[1];
    // The argc check above keeps this range valid: with a command alone, argv + 2 equals argv +
    // argc and args is empty.
    std::vector<std::string> args(argv + 2, argv + argc);
    if (command == "--help" || command == "-h" || command == "help") {
        std::cout << kUsage;
        return kExitOk;
    }
    if (command == "--version") {
        std::cout << corvela::VersionLine("corvela-levels");
        return kExitOk;
    }
    try {
        if (command == "solve") {
            return SolveCommand(args);
        }
        if (command == "check") {
            return CheckCommand(args);
        }
    } catch (const std::bad_alloc&) {
        // Only past the game's bounds (--unbounded) can a level take more than there is.
        std::cerr << "corvela-levels " << command
                  << ": out of memory; the level takes more than this computer has\n";
        // Counts as a failed level, not as wrong usage, since the command line itself was
        // understood.
        return kExitLevelFailed;
    }
    if (command == "grade") {
        return GradeCommand(args);
    }
    std::cerr << "corvela-levels: unknown command '" << command << "'\n\n" << kUsage;
    return kExitUsage;
}
