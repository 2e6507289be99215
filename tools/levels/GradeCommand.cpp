/*
 * Grades level files by solving them with a person's deductions and reports each result as text or
 * JSON. GradeCommand checks the command line first, then takes the files in order: GradeFile loads
 * and solves one into a Graded, and PrintText or JsonOf turns that into output. A failure of one
 * file travels in Graded::error, so the files after it are still graded and the exit code sums up
 * the whole run. Text is printed file by file, while JSON is gathered into one array and written
 * after the loop.
 */
#include <cstdio>
#include <iostream>
#include <nlohmann/json.hpp>
#include <variant>

#include "CommandLine.h"
#include "Commands.h"
#include "LevelRun.h"
#include "headless/LevelFile.h"
#include "model/LevelReader.h"
#include "model/PersonSolver.h"

namespace corvela::tools {

namespace {

// The default of 5 is written out in this text, while the range check and the rule loops use
// kPersonRuleCount. A change in the number of rules needs both to agree.
constexpr const char* kGradeUsage =
    "usage: corvela-levels grade FILE... [--diff NAME] [--json] [--fair] [--rules N]\n"
    "\n"
    "Solves each level only by the deductions a person makes, shallowest first:\n"
    "  1 single way    a number with one candidate left is drawn\n"
    "  2 lone reach    an endpoint only one number can still reach takes that number\n"
    "  3 shared cells  cells every candidate of a number passes are that number's\n"
    "  4 no dead end   a candidate that leaves another number or an endpoint without a\n"
    "                  way is struck\n"
    "  5 one trial     a candidate whose drawing leads by rules 1-4 to a contradiction\n"
    "                  is struck\n"
    "and reports the rules it needed, how often, and the grade built from them. A level\n"
    "these rules cannot finish needs guessing.\n"
    "\n"
    "  --diff NAME  read every file as this difficulty; by default the name of the\n"
    "               folder each file is in\n"
    "  --json       one array on standard output, an object per file\n"
    "  --fair       also fail when a level needs guessing\n"
    "  --rules N    use only rules 1 to N (default 5), to see what a level needs\n"
    "\n"
    "Exit status: 0 when every file was graded (and, with --fair, none needs guessing),\n"
    "1 otherwise, 2 for a wrong command line.\n";

// An empty error means the file was read and the solver met neither its candidate limit nor a
// contradiction; a level that merely needs guessing has no error text. covered is filled only for
// a solved level, and solve keeps its defaults when the file could not be read.
struct Graded {
    std::string file;
    std::optional<Difficulty> diff;
    std::string error;
    PersonSolve solve;
    std::int32_t covered = 0;
    std::int32_t cells = 0;
};

Graded GradeFile(const std::filesystem::path& file, std::optional<Difficulty> diff,
                 const PersonLimits& limits) {
    Graded graded;
    graded.file = file.string();
    graded.diff = diff;
    if (!diff) {
        graded.error =
            "cannot tell the difficulty: pass --diff NAME or keep the file in a "
            "folder named like Classic5";
        return graded;
    }
    LevelReadResult read = backends::LoadLevelFile(file, *diff);
    if (const auto* error = std::get_if<LevelError>(&read)) {
        graded.error = error->ToString();
        return graded;
    }
    const Level level = std::get<Level>(std::move(read));
    graded.solve = SolveAsAPerson(level.field, level.PathOptions, limits);
    graded.cells = static_cast<std::int32_t>(level.field.CellCount());
    if (graded.solve.solved) {
        graded.covered = CoveredCells(level.field, graded.solve.paths);
    } else if (graded.solve.tooLarge) {
        // The default limit is quoted here; it matches the one in use because GradeCommand changes
        // only deepestRule.
        graded.error = "too many ways to go for a person to read (over " +
                       std::to_string(PersonLimits{}.maxCandidates) + " candidates)";
    } else if (graded.solve.noSolution) {
        graded.error = "no solution: the rules run into a contradiction";
    }
    return graded;
}

std::string Verdict(const PersonSolve& solve) {
    if (solve.solved) {
        return "solved";
    }
    return solve.needsGuessing ? "needs guessing" : "not graded";
}

nlohmann::json JsonOf(const Graded& graded) {
    nlohmann::json out = {{"file", graded.file}};
    if (graded.diff) {
        out["difficulty"] = DifficultyName(*graded.diff);
    }
    if (!graded.error.empty()) {
        out["error"] = graded.error;
        // A contradiction is a finding of the solver, so its deductions are still listed next to
        // the error. For other errors the object ends here.
        if (!graded.solve.noSolution) {
            return out;
        }
    }
    const PersonSolve& solve = graded.solve;
    nlohmann::json rules = nlohmann::json::array();
    for (std::size_t r = 0; r < kPersonRuleCount; ++r) {
        // Rules are numbered from 1 but stored from index 0, so deductions[0] belongs to rule 1.
        rules.push_back({{"rule", r + 1},
                         {"name", PersonRuleName(static_cast<std::int32_t>(r + 1))},
                         {"deductions", solve.deductions[r]}});
    }
    out["solved"] = solve.solved;
    out["needsGuessing"] = solve.needsGuessing;
    out["deepestRule"] = solve.deepestRule;
    out["rules"] = rules;
    out["candidates"] = solve.candidates;
    out["grade"] = solve.grade;
    // An unsolved level gets null rather than a misleading 0. The cast keeps the fraction: 20 of
    // 25 cells give 0.8.
    out["coverage"] = solve.solved && graded.cells > 0
                          ? nlohmann::json(static_cast<double>(graded.covered) / graded.cells)
                          : nullptr;
    return out;
}

void PrintText(const Graded& graded) {
    if (!graded.error.empty()) {
        std::cout << graded.file << ": " << graded.error << '\n';
        return;
    }
    const PersonSolve& solve = graded.solve;
    char grade[32];
    std::snprintf(grade, sizeof grade, "%.1f", solve.grade);
    std::cout << graded.file << ": " << Verdict(solve) << ", grade " << grade;
    if (solve.deepestRule > 0) {
        std::cout << ", deepest rule " << solve.deepestRule << " ("
                  << PersonRuleName(solve.deepestRule) << ")";
    }
    std::cout << "; deductions";
    for (std::size_t r = 0; r < kPersonRuleCount; ++r) {
        std::cout << ' ' << r + 1 << ':' << solve.deductions[r];
    }
    if (solve.solved) {
        // Adding half the divisor rounds to the nearest percent: 23 of 36 cells give (2300 + 18) /
        // 36 = 64, where plain integer division would give 63.
        std::cout << "; " << (100 * graded.covered + graded.cells / 2) / graded.cells
                  << "% of the field covered";
    }
    std::cout << '\n';
}

}  // namespace

int GradeCommand(const std::vector<std::string>& args) {
    const CommandLine line(args, {"diff", "rules"}, {"json", "fair", "help"});
    // Help is answered before the check for files, so it works without one. An option error still
    // takes precedence over it.
    if (line.ok() && line.Flag("help")) {
        std::cout << kGradeUsage;
        return kExitOk;
    }
    if (!line.ok() || line.Positional().empty()) {
        std::cerr << "corvela-levels grade: "
                  << (line.ok() ? "expected one level file or more" : line.error()) << "\n\n"
                  << kGradeUsage;
        return kExitUsage;
    }
    std::optional<Difficulty> forced;
    if (const auto name = line.Value("diff")) {
        forced = DifficultyFromName(*name);
        if (!forced) {
            std::cerr << "corvela-levels grade: unknown difficulty '" << *name
                      << "' (Classic5 … Classic8, Bridges5 … Bridges8, Greedy5 … Greedy8)\n";
            return kExitUsage;
        }
    }
    PersonLimits limits;
    if (const auto text = line.Value("rules")) {
        const auto rules = ParseWholeNumber(*text);
        // The range is checked while the number is still a long, so the narrowing cast below
        // cannot change its value.
        if (!rules || *rules < 1 || *rules > static_cast<long>(kPersonRuleCount)) {
            std::cerr << "corvela-levels grade: --rules takes a whole number from 1 to "
                      << kPersonRuleCount << '\n';
            return kExitUsage;
        }
        limits.deepestRule = static_cast<std::int32_t>(*rules);
    }
    bool failed = false;
    nlohmann::json all = nlohmann::json::array();
    for (const std::string& name : line.Positional()) {
        const std::filesystem::path file = name;
        // A name from --diff applies to all files. Without it each file goes by its own folder, so
        // one run can mix difficulties.
        const Graded graded = GradeFile(file, forced ? forced : DifficultyOfFile(file), limits);
        // The file is already graded at this point, so an earlier failure does not skip it.
        // Needing to guess counts as a failure only with --fair.
        failed =
            failed || !graded.error.empty() || (line.Flag("fair") && graded.solve.needsGuessing);
        if (line.Flag("json")) {
            all.push_back(JsonOf(graded));
        } else {
            PrintText(graded);
        }
    }
    if (line.Flag("json")) {
        std::cout << all.dump(2) << '\n';
    }
    return failed ? kExitLevelFailed : kExitOk;
}

}  // namespace corvela::tools
