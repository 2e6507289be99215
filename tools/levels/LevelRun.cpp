#include "LevelRun.h"

#include <variant>

namespace corvela::tools {

LevelRun RunLevel(const std::filesystem::path& file, Difficulty diff,
                  std::chrono::milliseconds timeout) {
    LevelRun run;
    run.source = file.string();
    LevelReadResult read = LoadLevelFile(file, diff);
    if (auto* error = std::get_if<LevelError>(&read)) {
        run.error = *error;
        return run;
    }
    Level level = std::get<Level>(std::move(read));

    const auto started = std::chrono::steady_clock::now();
    auto options = std::make_shared<PathOptionList>(std::move(level.PathOptions));
    FillPathOptions(level.field, *options);
    run.candidatesTime = std::chrono::steady_clock::now() - started;
    run.field = std::make_shared<const Field>(std::move(level.field));
    run.pathOptions = options;

    auto solutions = std::make_shared<SolutionList>();
    SolutionSearch search(run.field, run.pathOptions, solutions, nullptr);
    const auto deadline =
        timeout.count() > 0 ? std::chrono::steady_clock::now() + timeout : WorkBudget::NoDeadline();
    const bool cutShort = search.SearchUntil(deadline) == SolutionSearch::Outcome::Paused;
    run.stats = search.Stats();
    if (cutShort) {
        run.stats.stopped = true;
        run.stats.total = std::chrono::steady_clock::now() - started - run.candidatesTime;
    }
    run.solutions = solutions->Snapshot();
    return run;
}

std::optional<Difficulty> DifficultyOfFile(const std::filesystem::path& file) {
    return DifficultyFromName(file.parent_path().filename().string());
}

double Milliseconds(std::chrono::nanoseconds duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

}  // namespace corvela::tools
