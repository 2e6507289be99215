// The full enumeration of every shipped level, as the play screen runs it: read, candidates,
// and the search to its end, on the calling thread. Besides the time per difficulty it
// reports the median and the worst single level, which is what a player waits for.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "model/CandidatePaths.h"
#include "model/LevelReader.h"
#include "model/SolutionSearch.h"

namespace corvela {
namespace {

// Holds the file's text in memory, so the timed search reads nothing from disk.
struct ShippedLevel {
    Difficulty diff;
    std::string text;
};

// Numbers run from 1 until a file fails to open, so a gap ends that difficulty: with files 1, 2
// and 4, only 1 and 2 are loaded.
std::vector<ShippedLevel> LoadLevels(const std::vector<Difficulty>& difficulties) {
    std::vector<ShippedLevel> levels;
    for (const Difficulty diff : difficulties) {
        for (std::int32_t number = 1;; ++number) {
            std::ifstream in(
                std::filesystem::path(CORVELA_ASSETS_DIR) / LevelResourcePath(diff, number),
                std::ios::binary);
            if (!in) {
                break;
            }
            std::ostringstream text;
            text << in.rdbuf();
            levels.push_back({diff, text.str()});
        }
    }
    return levels;
}

// Parses, fills the candidates and searches, giving the number of solutions found. Text that does
// not parse gives 0, and its short time still counts in the figures.
std::size_t SolveToTheEnd(const ShippedLevel& shipped) {
    LevelReadResult read = ReadLevel(shipped.text, shipped.diff, "level");
    if (!std::holds_alternative<Level>(read)) {
        return 0;
    }
    Level level = std::get<Level>(std::move(read));
    auto options = std::make_shared<PathOptionList>(std::move(level.PathOptions));
    // Needs the field, so it must come before the field is moved into the search.
    FillPathOptions(level.field, *options);
    auto solutions = std::make_shared<SolutionList>();
    SolutionSearch search(std::make_shared<const Field>(std::move(level.field)), options, solutions,
                          nullptr);
    // Called directly, not through a thread, so the caller's clock covers the whole search.
    search.CalculateSolutionsThread();
    return solutions->Count();
}

// Loads the levels once, outside the timed loop, then times each one separately within every
// iteration.
void FullSearch(benchmark::State& state, const std::vector<Difficulty>& difficulties) {
    const std::vector<ShippedLevel> levels = LoadLevels(difficulties);
    if (levels.empty()) {
        state.SkipWithError("no level files found");
        return;
    }
    // Each level's best time over the iterations: the level's own cost, not the machine's
    // hiccups.
    std::vector<double> best(levels.size(), std::numeric_limits<double>::infinity());
    for (auto _ : state) {
        for (std::size_t i = 0; i < levels.size(); ++i) {
            const auto started = std::chrono::steady_clock::now();
            // Uses the count, so the compiler cannot drop the search as dead work.
            benchmark::DoNotOptimize(SolveToTheEnd(levels[i]));
            const auto took = std::chrono::steady_clock::now() - started;
            best[i] = std::min(best[i], std::chrono::duration<double, std::milli>(took).count());
        }
    }
    std::vector<double> sorted = best;
    // Sorts a copy, leaving best in level order. The early return above guarantees at least one
    // element for the median and back(). With an even count the upper middle is taken: of 4
    // levels, index 2, the third fastest.
    std::sort(sorted.begin(), sorted.end());
    state.counters["levels"] = static_cast<double>(levels.size());
    state.counters["median_ms"] = sorted[sorted.size() / 2];
    state.counters["worst_ms"] = sorted.back();
    // Levels solved over all iterations, from which the library derives a rate per level.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(levels.size()));
}

// The initialiser registers the benchmarks during static initialisation, before main runs them.
// Names are built at run time from the difficulties, so a new entry in kAllDifficulties gets its
// own benchmark without a change here.
const bool kRegistered = [] {
    for (const Difficulty diff : kAllDifficulties) {
        benchmark::RegisterBenchmark(("FullSearch/" + std::string(DifficultyName(diff))).c_str(),
                                     FullSearch, std::vector<Difficulty>{diff})
            ->Unit(benchmark::kMillisecond);
    }
    // One more run over all difficulties together, so its median and worst are taken across the
    // whole set.
    benchmark::RegisterBenchmark(
        "FullSearch/AllLevels", FullSearch,
        std::vector<Difficulty>(std::begin(kAllDifficulties), std::end(kAllDifficulties)))
        ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
}  // namespace corvela
