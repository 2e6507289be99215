/*
 * Solves one level file and shows its start numbers, solution count, first solution and timings.
 * SolveCommand settles the file, difficulty and timeout before any work starts, so a wrong command
 * line costs no search. RunLevel then does the whole analysis, and PrintJson or PrintText only
 * formats the finished LevelRun. PrintText reads the field and the candidate list straight away,
 * so it must not be given a run that holds an error, whereas PrintJson handles that case itself.
 */
#include <cstdio>
#include <iostream>
#include <nlohmann/json.hpp>

#include "CommandLine.h"
#include "Commands.h"
#include "LevelRun.h"
#include "TextGrid.h"

namespace corvela::tools {

namespace {

// The option names here must match the sets SolveCommand passes to CommandLine, since a name
// missing from those sets is rejected as unknown.
constexpr const char* kSolveUsage =
    "usage: corvela-levels solve FILE [--diff NAME] [--json] [--timeout SECONDS] [--unbounded]\n"
    "\n"
    "Shows the level, the candidate paths of each start number in search order, the\n"
    "number of solutions and the first one, and how long each step took.\n"
    "\n"
    "  --diff NAME        the difficulty, e.g. Bridges6; by default the name of the\n"
    "                     folder the file is in\n"
    "  --json             one machine-readable object on standard output\n"
    "  --timeout SECONDS  stop after this long, candidates and search (default: never)\n"
    "  --unbounded        lift the game's bounds on candidates and on the memory the\n"
    "                     solutions take (a level past them gets no hints in the game)\n";

// Three decimals keep microseconds visible: 1234567 ns becomes "1.235 ms". snprintf cuts the text
// at the buffer size instead of writing past it.
std::string Ms(std::chrono::nanoseconds duration) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f ms", Milliseconds(duration));
    return text;
}

nlohmann::json PathJson(const Path& path) {
    // Starting from an explicit array makes a path without midpoints print as [] rather than null,
    // which is what an untouched json value would give. The start cell is not in this list; it
    // goes under "from".
    nlohmann::json cells = nlohmann::json::array();
    for (const Point& p : path.midPoints) {
        cells.push_back(p.ToString());
    }
    return {{"value", path.StartValue}, {"from", path.startPoint.ToString()}, {"cells", cells}};
}

void PrintJson(const LevelRun& run, Difficulty diff) {
    nlohmann::json out = {{"file", run.source}, {"difficulty", DifficultyName(diff)}};
    // A failed read leaves the field and the candidates null, so the object ends here with the
    // file, the difficulty and the error.
    if (run.error) {
        out["error"] = run.error->ToString();
        std::cout << out.dump(2) << '\n';
        return;
    }
    nlohmann::json starts = nlohmann::json::array();
    // The order of the list is kept, so readers of the JSON see the start numbers in the same
    // order as in the text output.
    for (const StartPoint& start : *run.pathOptions) {
        starts.push_back({{"value", start.Value},
                          {"at", start.LocPoint.ToString()},
                          {"candidates", start.Paths.size()}});
    }
    out["fieldSize"] = run.field->FieldSize();
    out["startNumbers"] = starts;
    out["solutions"] = run.solutionCount;
    out["stopped"] = run.stats.stopped;
    out["bounds"] = run.bounds;
    // The key is set to null first so that it is present even when no solution was found; the
    // array replaces it otherwise.
    out["firstSolution"] = nullptr;
    if (run.firstSolution) {
        nlohmann::json paths = nlohmann::json::array();
        for (const auto& path : run.firstSolution->Paths) {
            paths.push_back(PathJson(*path));
        }
        out["firstSolution"] = paths;
    }
    out["candidatesMs"] = Milliseconds(run.candidatesTime);
    // The first branch is made a json value explicitly so that nullptr can convert to the same
    // type. Without a first solution the time is null, not 0.
    out["firstSolutionMs"] =
        run.stats.firstSolution ? nlohmann::json(Milliseconds(*run.stats.firstSolution)) : nullptr;
    out["searchMs"] = Milliseconds(run.stats.total);
    out["pathsPlaced"] = run.stats.pathsPlaced;
    out["candidatesTried"] = run.stats.candidatesTried;
    std::cout << out.dump(2) << '\n';
}

void PrintText(const LevelRun& run, Difficulty diff) {
    const Field& field = *run.field;
    std::cout << run.source << "  (" << DifficultyName(diff) << ", " << field.FieldSize() << "x"
              << field.FieldSize() << ")\n\n";
    for (const std::string& row : DrawLevel(field)) {
        std::cout << row << '\n';
    }
    std::cout << "\nStart numbers in search order:\n";
    for (const StartPoint& start : *run.pathOptions) {
        std::cout << "  " << start.Value << " at " << start.LocPoint.ToString() << ": "
                  << start.Paths.size()
                  << (start.Paths.size() == 1 ? " candidate\n" : " candidates\n");
    }
    // After a timeout this is the number found up to the stop, so the note beside it keeps it from
    // being read as the full count.
    std::cout << "\nSolutions: " << run.solutionCount
              << (run.stats.stopped ? " (stopped by the timeout)" : "") << '\n';
    for (const std::string& bound : run.bounds) {
        std::cout << "  " << bound << " (--unbounded lifts the game's bounds)\n";
    }
    if (run.firstSolution) {
        std::cout << "\nFirst solution:\n";
        for (const std::string& row : DrawSolution(field, *run.firstSolution)) {
            std::cout << row << '\n';
        }
        std::cout << '\n';
        for (const std::string& line : DescribePaths(*run.firstSolution)) {
            std::cout << "  " << line << '\n';
        }
    }
    std::cout << "\nCandidates built in " << Ms(run.candidatesTime) << "; ";
    // The time is optional and is left out of the line when the search found nothing.
    if (run.stats.firstSolution) {
        std::cout << "first solution after " << Ms(*run.stats.firstSolution) << "; ";
    }
    std::cout << "search ended after " << Ms(run.stats.total) << " (" << run.stats.pathsPlaced
              << " paths placed).\n";
}

}  // namespace

int SolveCommand(const std::vector<std::string>& args) {
    const CommandLine line(args, {"diff", "timeout"}, {"json", "unbounded", "help"});
    if (line.ok() && line.Flag("help")) {
        std::cout << kSolveUsage;
        return kExitOk;
    }
    // Exactly one file is required, because the output describes a single level and the JSON is
    // one object, not an array.
    if (!line.ok() || line.Positional().size() != 1) {
        std::cerr << "corvela-levels solve: "
                  << (line.ok() ? "expected exactly one level file" : line.error()) << "\n\n"
                  << kSolveUsage;
        return kExitUsage;
    }
    const std::filesystem::path file = line.Positional().front();

    // The folder gives a first answer and --diff replaces it. An unknown --diff name is an error
    // even when the folder alone would have been enough.
    std::optional<Difficulty> diff = DifficultyOfFile(file);
    if (const auto name = line.Value("diff")) {
        diff = DifficultyFromName(*name);
        if (!diff) {
            std::cerr << "corvela-levels solve: unknown difficulty '" << *name
                      << "' (Classic5 … Classic8, Bridges5 … Bridges8, Greedy5 … Greedy8)\n";
            return kExitUsage;
        }
    }
    if (!diff) {
        std::cerr << "corvela-levels solve: cannot tell the difficulty of " << file.string()
                  << ": pass --diff NAME or keep the file in a folder named like Classic5\n";
        return kExitUsage;
    }
    // Zero means no time limit to RunLevel, so leaving the option out and passing --timeout 0 have
    // the same effect.
    long timeoutSeconds = 0;
    if (const auto text = line.Value("timeout")) {
        const auto parsed = ParseWholeNumber(*text);
        if (!parsed) {
            std::cerr << "corvela-levels solve: --timeout takes a whole number of seconds\n";
            return kExitUsage;
        }
        timeoutSeconds = *parsed;
    }

    const LevelRun run =
        RunLevel(file, *diff, std::chrono::seconds(timeoutSeconds),
                 line.Flag("unbounded") ? AnalysisLimits::Unbounded() : AnalysisLimits{});
    if (line.Flag("json")) {
        PrintJson(run, *diff);
    } else if (!run.error) {
        PrintText(run, *diff);
    }
    // With --json a read error appears twice: inside the object on standard output and as plain
    // text on standard error. Without it only the second is written. A run that was stopped by the
    // timeout, or found no solution, still counts as success.
    if (run.error) {
        std::cerr << run.error->ToString() << '\n';
        return kExitLevelFailed;
    }
    return kExitOk;
}

}  // namespace corvela::tools
