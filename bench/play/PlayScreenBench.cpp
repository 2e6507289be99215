// The play screen on the desktop's software renderer: one frame of a nearly solved 8x8 level
// (every cell of the field drawn, paths, bridges and split discs included), and the opening
// of a level (scene, field, candidates and the start of the search), and the look of every
// cell computed and set again, as after every touch.
#include <benchmark/benchmark.h>

#include "DesktopBenchFiles.h"
#include "PlayDriver.h"
#include "ScreenshotGame.h"
#include "model/Difficulty.h"
#include "platform/engine/Engine.h"
#include "play/Game.h"

namespace {

using namespace corvela;

void PlayScreenFrame(benchmark::State& state, Difficulty diff, std::int32_t level) {
    Game::Diff = diff;
    Game::Level = level;
    desktop::ScreenshotGame game(
        {static_cast<int>(state.range(0)), static_cast<int>(state.range(1))},
        bench::DesktopBenchFiles(), "game");
    game.Advance(1.0);  // the fade-in is over
    bench::DrawAllButOnePath(game.Engine(), [&] { game.Frame(); });
    game.Advance(1.0);
    for (auto _ : state) {
        game.Engine().Redraw();  // a still picture would not be drawn again
        game.Frame();
    }
    state.counters["paths"] = static_cast<double>(Game::Paths.size());
}

void ShowBoard(benchmark::State& state, Difficulty diff, std::int32_t level) {
    Game::Diff = diff;
    Game::Level = level;
    desktop::ScreenshotGame game({1080, 1920}, bench::DesktopBenchFiles(), "game");
    game.Advance(1.0);
    bench::DrawAllButOnePath(game.Engine(), [&] { game.Frame(); });
    for (auto _ : state) {
        Game::instance->ShowBoard();
    }
    state.counters["paths"] = static_cast<double>(Game::Paths.size());
}

void OpenLevel(benchmark::State& state) {
    Game::Diff = Difficulty::Greedy8;
    Game::Level = 50;
    desktop::ScreenshotGame game({1080, 1920}, bench::DesktopBenchFiles(), "game");
    game.Advance(0.1);
    for (auto _ : state) {
        game.Engine().LoadScene("game");
        game.Frame();  // the scene is put in place
        game.Frame();  // it starts: the field is built and the search set going
    }
}

BENCHMARK_CAPTURE(PlayScreenFrame, Bridges8, Difficulty::Bridges8, 75)
    ->Args({1080, 1920})
    ->Args({480, 854})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PlayScreenFrame, Greedy8, Difficulty::Greedy8, 50)
    ->Args({1080, 1920})
    ->Args({480, 854})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ShowBoard, Bridges8, Difficulty::Bridges8, 75)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ShowBoard, Greedy8, Difficulty::Greedy8, 50)->Unit(benchmark::kMicrosecond);
BENCHMARK(OpenLevel)->Unit(benchmark::kMillisecond);

}  // namespace
