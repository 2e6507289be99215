// What the desktop game costs at a phone's sizes: the first frame from nothing, a frame while
// a path is dragged on a full 8x8 field, a frame while the screen fades, and the share of a
// core an idle window takes. Headless runs draw with SDL's software renderer into memory;
// window runs need a display (DISPLAY set, e.g. under Xvfb) and are skipped without one.
//
// CORVELA_IDLE_SECONDS sets how long the idle window is measured (10 s unless set).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "BareSdlFrame.h"
#include "DesktopBenchFiles.h"
#include "PlayDriver.h"
#include "ScreenshotGame.h"
#include "WindowRig.h"
#include "model/Difficulty.h"
#include "platform/ui/AlphaTween.h"
#include "platform/ui/DrawListBuilder.h"
#include "play/Game.h"

namespace {

using namespace corvela;
using Phase = engine::TouchEvent::Phase;

enum Output : int { kHeadless = 0, kWindowSoftware = 1, kWindowDefault = 2 };

// The game at the benchmark's size on the output it names: the headless picture, or a window.
class Rig {
  public:
    Rig(benchmark::State& state, const std::string& scene) {
        const int width = static_cast<int>(state.range(0));
        const int height = static_cast<int>(state.range(1));
        const auto output = static_cast<Output>(state.range(2));
        std::string label = std::to_string(width) + "x" + std::to_string(height) + " " + scene;
        if (output == kHeadless) {
            headless_ = std::make_unique<desktop::ScreenshotGame>(
                desktop::ScreenSize{width, height}, bench::DesktopBenchFiles(), scene);
            label += " headless";
        } else {
            try {
                window_ = std::make_unique<bench::WindowRig>(width, height,
                                                             output == kWindowSoftware, scene);
                label +=
                    " window " + window_->RendererName() + " on " + SDL_GetCurrentVideoDriver();
            } catch (const std::exception& error) {
                state.SkipWithError(error.what());
            }
        }
        state.SetLabel(label);
    }

    bool Ready() const { return headless_ || window_; }
    engine::Engine& Engine() { return headless_ ? headless_->Engine() : window_->Engine(); }
    bench::WindowRig* Window() { return window_.get(); }
    void Frame() {
        if (headless_) {
            headless_->Frame();
        } else {
            window_->Frame();
        }
    }
    void Frames(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            Frame();
        }
    }

  private:
    std::unique_ptr<desktop::ScreenshotGame> headless_;
    std::unique_ptr<bench::WindowRig> window_;
};

// A level whose field is 8x8 with bridges, so that every kind of cell is drawn.
void ChooseFullLevel() {
    Game::Diff = Difficulty::Bridges8;
    Game::Level = 75;
}

// A full field: every path of the solution but the last, the screen settled.
bool SetUpFullField(Rig& rig) {
    ChooseFullLevel();
    rig.Frames(1.0);
    const bool drawn = bench::DrawAllButOnePath(rig.Engine(), [&] { rig.Frame(); });
    rig.Frames(1.0);
    return drawn;
}

double Milliseconds(std::chrono::steady_clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

constexpr const char* kScenes[] = {"splash", "menu", "map", "levels", "game"};

// From nothing (SDL not started) to a scene's first frame drawn, against a bare SDL program
// doing the same steps: the rasters and texts of what that frame shows.
void BM_FirstFrame(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    const char* scene = kScenes[state.range(2)];
    std::vector<double> game;
    bench::FrameSteps steps;
    for (auto _ : state) {
        Game::Diff = Difficulty::Classic5;
        Game::Level = 1;
        const auto start = std::chrono::steady_clock::now();
        auto shot = std::make_unique<desktop::ScreenshotGame>(desktop::ScreenSize{width, height},
                                                              bench::DesktopBenchFiles(), scene);
        shot->Frame();
        game.push_back(Milliseconds(std::chrono::steady_clock::now() - start));
        state.SetIterationTime(game.back() / 1000);
        state.PauseTiming();
        steps = bench::StepsOf(
            ui::BuildDrawList(shot->Engine().GetWorld(), shot->Engine().CurrentView()), width,
            height, bench::DesktopBenchFiles().assets / "sprites");
        shot.reset();
        state.ResumeTiming();
    }
    std::vector<double> bare;
    bare.reserve(5);
    for (int i = 0; i < 5; ++i) {
        bare.push_back(bench::BareSdlFirstFrame(width, height, steps) * 1000);
    }
    state.counters["game_ms"] = Median(game);
    state.counters["bare_sdl_ms"] = Median(bare);
    state.counters["ratio"] = Median(game) / std::max(1e-9, Median(bare));
    state.SetLabel(std::to_string(width) + "x" + std::to_string(height) + " " + scene +
                   " headless");
}

// A path dragged to and fro along its cells, one cell a frame, on a field otherwise full.
void BM_DragFrame(benchmark::State& state) {
    Rig rig(state, "game");
    if (!rig.Ready()) {
        return;
    }
    if (!SetUpFullField(rig)) {
        state.SkipWithError("the level's search gave no solution");
        return;
    }
    const std::vector<Point> path = bench::LastSolutionPath();
    if (path.size() < 3) {
        state.SkipWithError("the last path is too short to drag");
        return;
    }
    bench::TouchCell(rig.Engine(), Phase::Down, path.front());
    // Back and forth between the start's neighbour and the cell before the endpoint.
    const auto last = static_cast<std::ptrdiff_t>(path.size()) - 2;
    std::ptrdiff_t at = 0;
    std::ptrdiff_t step = 1;
    for (auto _ : state) {
        if (at + step < 1 || at + step > last) {
            step = -step;
        }
        at += step;
        bench::TouchCell(rig.Engine(), Phase::Move, path[static_cast<std::size_t>(at)]);
        rig.Frame();
    }
}

// The play screen's main panel fading in over the full field, again and again.
void BM_FadeFrame(benchmark::State& state) {
    Rig rig(state, "game");
    if (!rig.Ready()) {
        return;
    }
    SetUpFullField(rig);
    auto* fade = Game::instance != nullptr && Game::instance->MainPanel != nullptr
                     ? Game::instance->MainPanel->GetComponent<ui::AlphaTween>()
                     : nullptr;
    if (fade == nullptr) {
        state.SkipWithError("the play screen has no fade");
        return;
    }
    for (auto _ : state) {
        if (!fade->IsPlaying()) {
            fade->ResetToBeginning();
            fade->SetEnabled(true);
        }
        rig.Frame();
    }
}

constexpr const char* kIdleScenes[] = {"game", "menu", "levels"};

// The desktop's own loop on a screen nobody touches: the play screen, the menu, the levels.
// core_percent is the loop's thread, as the game runs it; process_percent every thread of the
// benchmark, which also holds what its earlier runs left behind.
void BM_IdleCpu(benchmark::State& state) {
    ChooseFullLevel();
    const char* scene = kIdleScenes[state.range(3)];
    Rig rig(state, scene);
    if (!rig.Ready()) {
        return;
    }
    const char* chosen = std::getenv("CORVELA_IDLE_SECONDS");
    const double seconds = chosen != nullptr ? std::max(1.0, std::atof(chosen)) : 10.0;
    bench::LoopShares shares;
    for (auto _ : state) {
        shares = rig.Window()->LoopCpuShare(2.0, seconds);
    }
    state.counters["core_percent"] = shares.loop * 100;
    state.counters["process_percent"] = shares.process * 100;
}

constexpr int kSizes[][2] = {{540, 960}, {1080, 1920}};

void SizesAndOutputs(benchmark::internal::Benchmark* bench) {
    for (const int output : {kHeadless, kWindowSoftware, kWindowDefault}) {
        for (const auto& size : kSizes) {
            bench->Args({size[0], size[1], output});
        }
    }
}

void ScenesInWindows(benchmark::internal::Benchmark* bench) {
    for (std::int64_t scene = 0; scene < std::ssize(kIdleScenes); ++scene) {
        for (const int output : {kWindowSoftware, kWindowDefault}) {
            for (const auto& size : kSizes) {
                bench->Args({size[0], size[1], output, scene});
            }
        }
    }
}

void SizesAndScenes(benchmark::internal::Benchmark* bench) {
    for (std::int64_t scene = 0; scene < std::ssize(kScenes); ++scene) {
        for (const auto& size : kSizes) {
            bench->Args({size[0], size[1], scene});
        }
    }
}

BENCHMARK(BM_FirstFrame)
    ->Apply(SizesAndScenes)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DragFrame)->Apply(SizesAndOutputs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FadeFrame)->Apply(SizesAndOutputs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IdleCpu)->Apply(ScenesInWindows)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
