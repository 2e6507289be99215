// Candidate enumeration and the full solution search on hard hand-made 8x8 levels, on the
// calling thread, as the game's worker runs them.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <iostream>
#include <memory>
#include <variant>

#include "headless/LevelFile.h"
#include "model/CandidatePaths.h"
#include "model/LevelReader.h"
#include "model/SolutionSearch.h"

namespace corvela {
namespace {

// Times the two stages of level analysis over a fixed table of levels, each loaded before the
// timed loop starts. The enumeration benchmark fills a new copy of the path options in every pass,
// while the search benchmark fills them once and shares them between its searches. A static
// initialiser registers both benchmarks for each row of the table, so adding a row is enough to
// time another level.
struct BenchLevel {
    const char* file;
    Difficulty diff;
};

constexpr BenchLevel kLevels[] = {
    {"classic8-thirteen-numbers", Difficulty::Classic8},
    {"classic8-long-paths", Difficulty::Classic8},
    {"bridges8-crossings", Difficulty::Bridges8},
    {"greedy8-shared-endpoints", Difficulty::Greedy8},
    {"classic8-many-solutions", Difficulty::Classic8},
};

Level Load(const BenchLevel& bench) {
    const auto file = std::filesystem::path(CORVELA_BENCH_LEVELS_DIR) / bench.file;
    LevelReadResult result = backends::LoadLevelFile(file, bench.diff);
    // A level that cannot be read ends the process with status 1, before anything is timed.
    if (auto* error = std::get_if<LevelError>(&result)) {
        std::cerr << error->ToString() << '\n';
        std::exit(1);  // NOLINT(concurrency-mt-unsafe): before any benchmark runs a thread
    }
    return std::get<Level>(std::move(result));
}

void BM_FillPathOptions(benchmark::State& state, BenchLevel bench) {
    const Level level = Load(bench);
    std::size_t candidates = 0;
    for (auto _ : state) {
        // The copy is timed too, but without it each pass would start from the list the previous
        // pass had filled.
        PathOptionList options = level.PathOptions;
        FillPathOptions(level.field, options);
        candidates = 0;
        for (const StartPoint& start : options) {
            candidates += start.Paths.size();
        }
        benchmark::DoNotOptimize(options.data());
    }
    state.counters["numbers"] = static_cast<double>(level.PathOptions.size());
    state.counters["candidates"] = static_cast<double>(candidates);
}

void BM_FullSearch(benchmark::State& state, BenchLevel bench) {
    Level level = Load(bench);
    // The options are moved out first and the field only after the fill, which still reads
    // level.field.
    auto options = std::make_shared<PathOptionList>(std::move(level.PathOptions));
    FillPathOptions(level.field, *options);
    const auto field = std::make_shared<const Field>(std::move(level.field));
    std::size_t solutions = 0;
    SearchStats stats;
    for (auto _ : state) {
        // A new list for each pass keeps Count() to the solutions of one search, not a running
        // sum.
        auto list = std::make_shared<SolutionList>();
        SolutionSearch search(field, options, list, nullptr);
        search.CalculateSolutionsThread();
        solutions = list->Count();
        stats = search.Stats();
    }
    state.counters["solutions"] = static_cast<double>(solutions);
    state.counters["placed"] = static_cast<double>(stats.pathsPlaced);
    state.counters["tried"] = static_cast<double>(stats.candidatesTried);
}

// The lambda runs for its side effect during static initialisation, giving names such as
// FullSearch/classic8-long-paths.
const bool kRegistered = [] {
    for (const BenchLevel& level : kLevels) {
        benchmark::RegisterBenchmark((std::string("FillPathOptions/") + level.file).c_str(),
                                     BM_FillPathOptions, level)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((std::string("FullSearch/") + level.file).c_str(),
                                     BM_FullSearch, level)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
}  // namespace corvela
