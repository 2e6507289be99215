// Making the whole shipped set: what regenerating the levels costs, on every core as the
// generator runs by default, and on one.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <thread>

#include "SetGenerator.h"

namespace corvela::generator {
namespace {

void GenerateWholeSet(benchmark::State& state) {
    SetRequest request;
    request.difficulties.assign(std::begin(kAllDifficulties), std::end(kAllDifficulties));
    request.threads = state.range(0) > 0 ? static_cast<unsigned>(state.range(0))
                                         : std::max(1u, std::thread::hardware_concurrency());
    std::size_t levels = 0;
    for (auto _ : state) {
        const auto sets = GenerateSets(request);
        for (const LevelSet& set : sets) {
            levels += set.levels.size();
        }
    }
    state.counters["threads"] = request.threads;
    state.SetItemsProcessed(static_cast<std::int64_t>(levels));
}

// 0 stands for all cores.
BENCHMARK(GenerateWholeSet)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
}  // namespace corvela::generator
