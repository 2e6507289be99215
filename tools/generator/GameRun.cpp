/*
 * Takes a level text through reading, candidate building and the game's search in one call, and
 * copies the outcome into plain numbers and cell lists. Text that cannot be read gives a default
 * GameRun with `readable` false.
 */
#include "GameRun.h"

#include <algorithm>
#include <memory>
#include <variant>

#include "model/CandidatePaths.h"
#include "model/LevelReader.h"

namespace corvela::generator {

GameRun RunAsTheGame(const std::string& text, Difficulty diff) {
    GameRun run;
    const auto started = std::chrono::steady_clock::now();
    LevelReadResult read = ReadLevel(text, diff, "generated level");
    if (!std::holds_alternative<Level>(read)) {
        return run;
    }
    Level level = std::get<Level>(std::move(read));
    run.readable = true;
    run.pairs = level.PathOptions.size();
    auto options = std::make_shared<PathOptionList>(std::move(level.PathOptions));
    // The candidates are built from level.field, so this has to come before the field is moved
    // into shared ownership below.
    FillPathOptions(level.field, *options);
    run.candidatesTime = std::chrono::steady_clock::now() - started;
    auto field = std::make_shared<const Field>(std::move(level.field));
    auto solutions = std::make_shared<SolutionList>();
    SolutionSearch search(field, options, solutions, nullptr);
    search.CalculateSolutionsThread();
    run.stats = search.Stats();

    // The candidates are counted after the search has returned, outside candidatesTime.
    for (const StartPoint& start : *options) {
        run.candidatesPerNumber.push_back(start.Paths.size());
        run.candidates += start.Paths.size();
    }
    for (const auto& solution : solutions->Snapshot()) {
        std::vector<std::vector<std::int32_t>> paths;
        for (const auto& path : solution->Paths) {
            std::vector<std::int32_t> cells{
                static_cast<std::int32_t>(field->IndexOf(path->startPoint))};
            for (const Point& p : path->midPoints) {
                cells.push_back(static_cast<std::int32_t>(field->IndexOf(p)));
            }
            paths.push_back(std::move(cells));
        }
        // Sorting makes the list independent of the order of the start numbers, so
        // LevelMaker::Accept can compare it directly with the sorted laid paths.
        std::sort(paths.begin(), paths.end());
        run.solutions.push_back(std::move(paths));
    }
    return run;
}

}  // namespace corvela::generator
