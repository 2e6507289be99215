// One frame of the desktop game drawn by SDL's software renderer into memory: the engine's
// tick and the drawing, without a window to present to.
#include <benchmark/benchmark.h>

#include <string>

#include "DesktopBenchFiles.h"
#include "ScreenshotGame.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace {

using namespace corvela;

// An 8x8 field as the play screen shows it: a tile, a disc and a number in every cell, and a
// path segment in every other one.
void AddField(engine::Engine& engine) {
    constexpr float kStep = 50;
    engine::GameObject& field = engine.CreateObject("Field");
    for (int row = 0; row < 8; ++row) {
        for (int column = 0; column < 8; ++column) {
            engine::GameObject& cell = engine.CreateObject("Cell", &field);
            cell.SetLocalPosition({(static_cast<float>(column) - 3.5f) * kStep,
                                   (3.5f - static_cast<float>(row)) * kStep, 0});
            auto& tile = cell.AddComponent<ui::Sprite>();
            tile.SetSpriteName("cell");
            tile.SetWidth(47);
            tile.SetHeight(47);
            engine::GameObject& disc = engine.CreateObject("circle", &cell);
            auto& dot = disc.AddComponent<ui::Sprite>();
            dot.SetSpriteName("dot_white");
            dot.SetColor({0.34f, 0.71f, 0.91f, 1});
            dot.SetWidth(38);
            dot.SetHeight(38);
            dot.SetDepth(2);
            if ((row + column) % 2 == 0) {
                engine::GameObject& segment = engine.CreateObject("right", &cell);
                auto& line = segment.AddComponent<ui::Sprite>();
                line.SetSpriteName("line_right");
                line.SetColor({0.34f, 0.71f, 0.91f, 1});
                line.SetPivot(engine::Pivot::Left);
                line.SetWidth(kStep);
                line.SetHeight(20);
                line.SetDepth(1);
            }
            engine::GameObject& number = engine.CreateObject("Lbl", &cell);
            auto& label = number.AddComponent<ui::Label>();
            label.SetText(std::to_string(1 + (row * 8 + column) % 9));
            label.SetFontSize(24);
            label.SetDepth(3);
        }
    }
}

void Frames(benchmark::State& state, bool withField) {
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    desktop::ScreenshotGame game({width, height}, bench::DesktopBenchFiles(), "splash");
    if (withField) {
        AddField(game.Engine());
    }
    game.Advance(1);  // past the start, every raster made
    for (auto _ : state) {
        game.Engine().Redraw();  // a still picture would not be drawn again
        game.Frame();
    }
    state.SetLabel(std::to_string(width) + "x" + std::to_string(height));
}

void BM_SplashFrame(benchmark::State& state) {
    Frames(state, false);
}
void BM_FieldFrame(benchmark::State& state) {
    Frames(state, true);
}

BENCHMARK(BM_SplashFrame)->Args({480, 854})->Args({1080, 1920})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FieldFrame)->Args({480, 854})->Args({1080, 1920})->Unit(benchmark::kMillisecond);

}  // namespace
