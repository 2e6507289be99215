/*
 * Turns command line arguments into the static state that the play screen and the level selection
 * start from. ApplyPlayOptions first collects the options, then rejects combinations that
 * contradict each other, and only then writes to Game and Levels. A failed call therefore leaves
 * that state as it was and reports through the error text alone. Arguments it does not know are
 * passed back in rest.
 */
#include "play/PlayLaunch.h"

#include <optional>

#include "model/Difficulty.h"
#include "model/WholeNumber.h"
#include "play/Game.h"
#include "screens/Levels.h"
#include "shell/Progress.h"
#include "shell/ScreenFrame.h"

namespace corvela {

namespace {

std::string KnownDifficulties() {
    std::string names;
    for (const Difficulty diff : kAllDifficulties) {
        names += names.empty() ? "" : ", ";
        names += DifficultyName(diff);
    }
    return names;
}

}  // namespace

std::variant<ShippedLevel, std::string> ReadShippedLevel(const std::string& diffName,
                                                         const std::string& levelText) {
    const std::optional<Difficulty> diff = DifficultyFromName(diffName);
    if (!diff) {
        return "unknown difficulty '" + diffName + "'; one of " + KnownDifficulties();
    }
    const std::optional<std::int32_t> level = ReadWholeNumber(levelText);
    const std::int32_t count = GetLevelCount(*diff);
    // The empty case is tested first because the comparisons read the number. With a count of 50,
    // both 0 and 51 are refused.
    if (!level || *level < 1 || *level > count) {
        return "level '" + levelText + "' of " + diffName +
               " does not exist; its levels are 1 to " + std::to_string(count);
    }
    return ShippedLevel{*diff, *level};
}

PlayLaunch ApplyPlayOptions(const std::vector<std::string>& args) {
    PlayLaunch launch;
    std::optional<Difficulty> diff;
    std::optional<std::int32_t> level;
    std::optional<std::string> file;
    std::optional<std::string> fileDiff;
    // Returns a copy of launch with the error set, so rest holds just the unknown arguments met
    // before the failure.
    const auto fail = [&launch](std::string message) {
        launch.error = std::move(message);
        return launch;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--level") {
            // Both values must exist: with three arguments and i at 0 the last index read is 2,
            // which still fits.
            if (i + 2 >= args.size()) {
                return fail(
                    "--level needs a difficulty and a level number, e.g. --level Bridges6 12");
            }
            auto shipped = ReadShippedLevel(args[i + 1], args[i + 2]);
            if (auto* problem = std::get_if<std::string>(&shipped)) {
                return fail(std::move(*problem));
            }
            diff = std::get<ShippedLevel>(shipped).diff;
            level = std::get<ShippedLevel>(shipped).level;
            // Skips the two values; the loop's own step then moves past them. A repeated option
            // overwrites the earlier one.
            i += 2;
        } else if (arg == "--level-file") {
            if (i + 1 >= args.size()) {
                return fail("--level-file needs the path of a level file");
            }
            file = args[++i];
        } else if (arg == "--diff") {
            if (i + 1 >= args.size()) {
                return fail("--diff needs a difficulty, one of " + KnownDifficulties());
            }
            fileDiff = args[++i];
        } else {
            launch.rest.push_back(arg);
        }
    }
    if (file && level) {
        return fail("--level and --level-file cannot be used together");
    }
    if (fileDiff && level) {
        return fail("--level names its own difficulty; --diff goes with --level-file or alone");
    }
    if (file && !fileDiff) {
        return fail("--level-file needs --diff NAME: the level's pack and field size");
    }
    // A level from --level cannot be present here, so this never replaces its difficulty. A file
    // always comes with --diff, so diff is set when the file branch below reads it.
    if (fileDiff) {
        diff = DifficultyFromName(*fileDiff);
        if (!diff) {
            return fail("unknown difficulty '" + *fileDiff + "'; one of " + KnownDifficulties());
        }
    }
    if (file) {
        Game::Diff = *diff;
        Game::Level = 1;
        Game::LevelFile = *file;
        launch.levelFile = true;
        launch.scene = std::string(scenes::kGame);
    } else if (level) {
        Game::Diff = *diff;
        Game::Level = *level;
        Game::LevelFile.reset();
        launch.scene = std::string(scenes::kGame);
    } else {
        // Reached with --diff alone too: Game still gets Classic5, and the named difficulty goes
        // only to Levels.
        Game::Diff = Difficulty::Classic5;
        Game::Level = 1;
        Game::LevelFile.reset();
    }
    // The level selection shows the difficulty played, or the one --diff names.
    Levels::Diff = diff.value_or(Difficulty::Classic5);
    return launch;
}

std::string PlayOptionsHelp() {
    return "  --level NAME N           play level N of a difficulty (Classic5 ... Greedy8)\n"
           "  --level-file PATH --diff NAME\n"
           "                           play any level file as a level of that difficulty;\n"
           "                           progress is not kept\n"
           "  --diff NAME              alone: the level selection (--scene levels) shows NAME\n";
}

}  // namespace corvela
