// The play screen on the desktop's software renderer: one frame of a nearly solved 8x8 level
// (every cell of the field drawn, paths, bridges and split discs included), and the opening
// of a level (scene, field, candidates and the start of the search).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "ScreenshotGame.h"
#include "model/Difficulty.h"
#include "platform/engine/Engine.h"
#include "play/Game.h"

namespace {

using namespace corvela;

// The log goes to a folder of its own, not the player's.
desktop::DesktopFiles Files() {
    static const std::string folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "corvela-bench-XXXXXX");
        if (mkdtemp(pattern.data()) == nullptr) {
            pattern = std::filesystem::temp_directory_path().string();
        }
        setenv("CORVELA_DATA_DIR", pattern.c_str(), 1);
        return pattern;
    }();
    return {CORVELA_ASSETS_DIR, CORVELA_FONT_FILE};
}

void Touch(engine::Engine& engine, engine::TouchEvent::Phase phase, const Point& cell) {
    const engine::GameObject& object =
        *Game::GameField[static_cast<std::size_t>(cell.X)][static_cast<std::size_t>(cell.Y)];
    engine.Touch({phase, 0, engine.CurrentView().WorldToScreen(object.WorldPosition().xy())});
}

// Draws every path of the level's first solution but the last, as a player would.
void DrawAllButOnePath(desktop::ScreenshotGame& game) {
    if (!Game::Analysis || !Game::Analysis->WaitUntilFinished(std::chrono::seconds(10))) {
        return;
    }
    const auto solutions = Game::Solutions->Snapshot();
    if (solutions.empty()) {
        return;
    }
    const auto& paths = solutions.front()->Paths;
    for (std::size_t i = 0; i + 1 < paths.size(); ++i) {
        using Phase = engine::TouchEvent::Phase;
        Touch(game.Engine(), Phase::Down, paths[i]->startPoint);
        for (const Point& p : paths[i]->midPoints) {
            Touch(game.Engine(), Phase::Move, p);
        }
        Touch(game.Engine(), Phase::Up, paths[i]->midPoints.back());
        game.Frame();
    }
}

void PlayScreenFrame(benchmark::State& state, Difficulty diff, std::int32_t level) {
    Game::Diff = diff;
    Game::Level = level;
    desktop::ScreenshotGame game(
        {static_cast<int>(state.range(0)), static_cast<int>(state.range(1))}, Files(), "game");
    game.Advance(1.0);  // the fade-in is over
    DrawAllButOnePath(game);
    game.Advance(1.0);
    for (auto _ : state) {
        game.Frame();
    }
    state.counters["paths"] = static_cast<double>(Game::Paths.size());
}

void OpenLevel(benchmark::State& state) {
    Game::Diff = Difficulty::Greedy8;
    Game::Level = 50;
    desktop::ScreenshotGame game({1080, 1920}, Files(), "game");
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
BENCHMARK(OpenLevel)->Unit(benchmark::kMillisecond);

}  // namespace
