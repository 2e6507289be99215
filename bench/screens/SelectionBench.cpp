// The screens around the field on the desktop's software renderer: the start of the level
// selection (150 or 50 buttons copied from their template and dressed from the preferences),
// of the pack choice and of the menu (its once-per-visit work: counters, dates, consent),
// each with the two frames it takes, and one frame of each screen at rest.
#include <benchmark/benchmark.h>

#include <string>

#include "DesktopBenchFiles.h"
#include "ScreenshotGame.h"
#include "model/Difficulty.h"
#include "platform/engine/Engine.h"
#include "screens/Levels.h"
#include "shell/Progress.h"

namespace {

using namespace corvela;

// Half the levels done, each with stars, so that every kind of button is built.
void StoreProgress(platform::Preferences& store, Difficulty diff) {
    const std::int32_t done = GetLevelCount(diff) / 2;
    store.SetInt(DiffKey(diff, "Done"), done);
    for (std::int32_t level = 1; level <= done; ++level) {
        store.SetInt(LevelStarsKey(diff, level), 1 + level % 3);
    }
}

void OpenScene(benchmark::State& state, const char* scene, Difficulty diff) {
    desktop::ScreenshotGame game({1080, 1920}, bench::DesktopBenchFiles(), scene);
    StoreProgress(game.Store(), diff);
    Levels::Diff = diff;
    game.Advance(0.1);
    for (auto _ : state) {
        game.Engine().LoadScene(scene);
        game.Frame();  // the scene is put in place
        game.Frame();  // it starts: the buttons are built
    }
}

void SceneFrame(benchmark::State& state, const char* scene, Difficulty diff) {
    Levels::Diff = diff;
    desktop::ScreenshotGame game(
        {static_cast<int>(state.range(0)), static_cast<int>(state.range(1))},
        bench::DesktopBenchFiles(), scene);
    StoreProgress(game.Store(), diff);
    game.Engine().LoadScene(scene);
    game.Advance(1.0);  // the fade-in is over
    for (auto _ : state) {
        game.Engine().Redraw();  // a still picture would not be drawn again
        game.Frame();
    }
}

BENCHMARK_CAPTURE(OpenScene, LevelsClassic, "levels", Difficulty::Classic5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenScene, LevelsGreedy, "levels", Difficulty::Greedy5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenScene, Map, "map", Difficulty::Classic5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenScene, Menu, "menu", Difficulty::Classic5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SceneFrame, Levels, "levels", Difficulty::Classic6)
    ->Args({1080, 1920})
    ->Args({480, 854})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SceneFrame, Map, "map", Difficulty::Classic6)
    ->Args({1080, 1920})
    ->Args({480, 854})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SceneFrame, Menu, "menu", Difficulty::Classic6)
    ->Args({1080, 1920})
    ->Args({480, 854})
    ->Unit(benchmark::kMillisecond);

}  // namespace
