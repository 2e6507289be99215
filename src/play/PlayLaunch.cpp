#include "play/PlayLaunch.h"

#include <charconv>
#include <optional>

#include "model/Difficulty.h"
#include "play/Game.h"
#include "play/Progress.h"
#include "screens/Levels.h"

namespace corvela {

namespace {

std::optional<std::int32_t> ReadNumber(const std::string& text) {
    std::int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, problem] = std::from_chars(text.data(), end, value);
    if (problem != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

std::string KnownDifficulties() {
    std::string names;
    for (const Difficulty diff : kAllDifficulties) {
        names += names.empty() ? "" : ", ";
        names += DifficultyName(diff);
    }
    return names;
}

}  // namespace

PlayLaunch ApplyPlayOptions(const std::vector<std::string>& args) {
    PlayLaunch launch;
    std::optional<Difficulty> diff;
    std::optional<std::int32_t> level;
    std::optional<std::string> file;
    std::optional<std::string> fileDiff;
    const auto fail = [&launch](std::string message) {
        launch.error = std::move(message);
        return launch;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--level") {
            if (i + 2 >= args.size()) {
                return fail(
                    "--level needs a difficulty and a level number, e.g. --level Bridges6 12");
            }
            diff = DifficultyFromName(args[i + 1]);
            if (!diff) {
                return fail("unknown difficulty '" + args[i + 1] + "'; one of " +
                            KnownDifficulties());
            }
            level = ReadNumber(args[i + 2]);
            const std::int32_t count = GetLevelCount(*diff);
            if (!level || *level < 1 || *level > count) {
                return fail("level '" + args[i + 2] + "' of " + args[i + 1] +
                            " does not exist; its levels are 1 to " + std::to_string(count));
            }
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
    } else if (level) {
        Game::Diff = *diff;
        Game::Level = *level;
        Game::LevelFile.reset();
    } else {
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
