// The level's whole analysis (candidates, then the search) at the game's own bounds, on
// levels made to break them: about 13 million solutions, and one number of 23 on an open
// field. peakRssMB is the process's peak; run one benchmark at a time to read it alone.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <memory>
#include <variant>

#include "headless/LevelFile.h"
#include "model/LevelAnalysis.h"
#include "model/LevelReader.h"

namespace corvela {
namespace {

double PeakRssMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

void BM_AnalysisAtTheGamesBounds(benchmark::State& state, const char* file) {
    const auto path = std::filesystem::path(CORVELA_BENCH_LEVELS_DIR) / file;
    LevelReadResult read = backends::LoadLevelFile(path, Difficulty::Classic8);
    if (auto* error = std::get_if<LevelError>(&read)) {
        state.SkipWithError(error->ToString().c_str());
        return;
    }
    const Level level = std::get<Level>(std::move(read));
    const auto field = std::make_shared<const Field>(level.field);
    AnalysisStats stats;
    std::size_t solutions = 0;
    std::size_t solutionBytes = 0;
    for (auto _ : state) {
        auto options = std::make_shared<PathOptionList>(level.PathOptions);
        auto list = std::make_shared<SolutionList>();
        LevelAnalysis analysis(field, options, list, nullptr);
        analysis.Resume(WorkBudget::NoDeadline());
        stats = analysis.Stats();
        solutions = list->Count();
        solutionBytes =
            list->WithLock([](const SolutionRecords& records) { return records.Bytes(); });
    }
    state.counters["solutions"] = static_cast<double>(solutions);
    state.counters["candidates"] = static_cast<double>(stats.candidates);
    state.counters["walkSteps"] = static_cast<double>(stats.walkSteps);
    state.counters["placed"] = static_cast<double>(stats.search.pathsPlaced);
    state.counters["tried"] = static_cast<double>(stats.search.candidatesTried);
    // The search's own time per solution it recorded, candidates not counted.
    state.counters["us_per_solution"] =
        solutions == 0 ? 0
                       : std::chrono::duration<double, std::micro>(stats.search.total).count() /
                             static_cast<double>(solutions);
    state.counters["bytes_per_solution"] =
        solutions == 0 ? 0 : static_cast<double>(solutionBytes) / static_cast<double>(solutions);
    state.counters["memoryBound"] = stats.search.memoryBound ? 1 : 0;
    state.counters["searched"] = stats.searched ? 1 : 0;
    state.counters["peakRssMB"] = PeakRssMegabytes();
}

BENCHMARK_CAPTURE(BM_AnalysisAtTheGamesBounds, checkerboard, "classic8-checkerboard")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_AnalysisAtTheGamesBounds, long_number, "classic8-long-number")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
}  // namespace corvela
