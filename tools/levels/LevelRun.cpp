/*
 * Runs the game's analysis on one level file under an optional time limit and copies the results
 * into a LevelRun for printing. A file that cannot be read leaves field and pathOptions null, so
 * callers must look at error first.
 */
#include "LevelRun.h"

#include <variant>

#include "headless/LevelFile.h"
#include "model/LevelAnalysis.h"

namespace corvela::tools {

LevelRun RunLevel(const std::filesystem::path& file, Difficulty diff,
                  std::chrono::milliseconds timeout, AnalysisLimits limits) {
    LevelRun run;
    run.source = file.string();
    LevelReadResult read = backends::LoadLevelFile(file, diff);
    if (auto* error = std::get_if<LevelError>(&read)) {
        run.error = *error;
        return run;
    }
    Level level = std::get<Level>(std::move(read));

    const auto started = WorkBudget::Clock::now();
    // The analysis and the run share this list, so changes the analysis makes to it show through
    // run.pathOptions.
    auto options = std::make_shared<PathOptionList>(std::move(level.PathOptions));
    run.field = std::make_shared<const Field>(std::move(level.field));
    run.pathOptions = options;
    auto solutions = std::make_shared<SolutionList>();
    const auto note = [&run](const std::string& line) {
        // The count is read from the records below, so the line announcing it is kept out of the
        // bounds.
        if (!line.starts_with("Solutions found")) {
            run.bounds.push_back(line);
        }
    };
    LevelAnalysis analysis(run.field, options, solutions, note, limits);
    const auto deadline = timeout.count() > 0 ? started + timeout : WorkBudget::NoDeadline();
    const bool ended = analysis.Resume(deadline);
    if (!ended) {
        analysis.RequestStop();
        analysis.Resume(WorkBudget::NoDeadline());  // ends at once, now that it is told to
    }
    const AnalysisStats stats = analysis.Stats();
    run.candidatesTime = stats.candidatesTime;
    run.stats = stats.search;
    if (!ended) {
        run.stats.stopped = true;
        // The clock started before the candidates were built, so their time is taken off: 5000 ms
        // elapsed with 1200 ms for candidates leaves 3800 ms of search.
        run.stats.total = WorkBudget::Clock::now() - started - run.candidatesTime;
    }
    solutions->WithLock([&run](const SolutionRecords& records) {
        run.solutionCount = records.Count();
        if (records.Count() > 0) {
            run.firstSolution = records.Materialise(0);
        }
    });
    return run;
}

std::optional<Difficulty> DifficultyOfFile(const std::filesystem::path& file) {
    // Only the path as given is used: a bare file name has no folder part, and the working
    // directory is not consulted.
    return DifficultyFromName(file.parent_path().filename().string());
}

double Milliseconds(std::chrono::nanoseconds duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

}  // namespace corvela::tools
