// A hint on a level whose search holds tens of thousands of solutions: the part of the hint
// that holds the solutions lock (scoring and reordering every solution), and the whole press
// of the hint button up to the start of the playback, on the headless engine.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "fake/MemoryPreferences.h"
#include "fake/RecordingLog.h"
#include "fake/SilentAudio.h"
#include "game/GameComponents.h"
#include "headless/HeadlessBackend.h"
#include "platform/PlatformServices.h"
#include "platform/WorkerThreadWork.h"
#include "platform/engine/Engine.h"
#include "play/Game.h"
#include "play/HintRanking.h"

namespace {

using namespace corvela;

// 71,272 solutions (the model benchmark's level).
const std::filesystem::path kManySolutions = CORVELA_MANY_SOLUTIONS_LEVEL;

// The play screen on that level with its search run to the end and `drawn` paths of the
// last solution found already on the field, the worst place for the best fit to be.
class HintedLevel {
  public:
    explicit HintedLevel(std::size_t drawn) : backend_(CORVELA_ASSETS_DIR) {
        platform::InstallServices(
            {.preferences = &prefs_, .audio = &audio_, .log = &log_, .background = &worker_});
        RegisterGameComponents(backend_.Engine().Registry());
        Game::Diff = Difficulty::Classic8;
        Game::Level = 2;
        Game::LevelFile = kManySolutions;
        prefs_.SetInt("Hints", 1'000'000);
        backend_.Engine().LoadScene("game");
        backend_.Advance(0.1);
        if (!Game::Analysis || !Game::Analysis->WaitUntilFinished(std::chrono::seconds(30))) {
            return;
        }
        const auto solutions = Game::Solutions->Snapshot();
        if (solutions.empty()) {
            return;
        }
        last_ = solutions.back();
        for (std::size_t i = 0; i < drawn && i < last_->Paths.size(); ++i) {
            Draw(*last_->Paths[i]);
        }
    }

    ~HintedLevel() {
        backend_.Engine().LoadScene("splash");
        backend_.Frame();
        Game::LevelFile.reset();
        platform::InstallServices({});
    }

    bool Ready() const { return last_ != nullptr; }
    std::size_t Solutions() const { return Game::Solutions->Count(); }

    // Lets the playback finish and takes the hint path off again.
    void Undo() {
        backend_.Advance(2);
        if (Game::instance != nullptr && !Game::Paths.empty()) {
            Game::instance->DeletePath(Game::Paths.back()->startPoint);
        }
    }

  private:
    void Draw(const Path& path) {
        backend_.Press(CentreOf(path.startPoint));
        for (const Point& p : path.midPoints) {
            backend_.MoveTo(CentreOf(p));
        }
        backend_.Release();
        backend_.Frame();
    }

    static engine::Vec2 CentreOf(const Point& p) {
        return Game::GameField[static_cast<std::size_t>(p.X)][static_cast<std::size_t>(p.Y)]
            ->WorldPosition()
            .xy();
    }

    backends::MemoryPreferences prefs_;
    backends::SilentAudio audio_;
    backends::RecordingLog log_;
    platform::WorkerThreadWork worker_;
    backends::HeadlessBackend backend_;
    std::shared_ptr<const Solution> last_;
};

void HintLockHeld(benchmark::State& state) {
    HintedLevel level(static_cast<std::size_t>(state.range(0)));
    if (!level.Ready()) {
        state.SkipWithError("the level's search found no solution");
        return;
    }
    for (auto _ : state) {
        Game::Solutions->WithLock([](SolutionRecords& solutions) {
            benchmark::DoNotOptimize(RankByFit(solutions, Game::Paths));
        });
    }
    state.counters["solutions"] = static_cast<double>(level.Solutions());
    state.counters["paths"] = static_cast<double>(Game::Paths.size());
}

void HintPress(benchmark::State& state) {
    HintedLevel level(static_cast<std::size_t>(state.range(0)));
    if (!level.Ready()) {
        state.SkipWithError("the level's search found no solution");
        return;
    }
    for (auto _ : state) {
        Game::instance->OnHintMode();
        state.PauseTiming();
        level.Undo();
        state.ResumeTiming();
    }
    state.counters["solutions"] = static_cast<double>(level.Solutions());
}

BENCHMARK(HintLockHeld)->Arg(1)->Arg(5)->Arg(9)->Unit(benchmark::kMillisecond);
BENCHMARK(HintPress)->Arg(1)->Arg(5)->Arg(9)->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace
