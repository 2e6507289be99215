#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "LevelFixture.h"
#include "model/LevelAnalysis.h"
#include "platform/FrameSlicedWork.h"
#include "platform/WorkerThreadWork.h"

namespace corvela::testing {

// The two ways a program runs a level's analysis, and slices so short that the work pauses
// after nearly every few hundred steps, which shows any state a resumption would lose.
enum class Runner { WorkerThread, FrameSlices, TinySlices };

inline std::string RunnerName(const ::testing::TestParamInfo<Runner>& info) {
    switch (info.param) {
        case Runner::WorkerThread:
            return "WorkerThread";
        case Runner::FrameSlices:
            return "FrameSlices";
        case Runner::TinySlices:
            return "TinySlices";
    }
    return "?";
}

// The main loop of a program without threads, reduced to its posted calls.
class Frames {
  public:
    void Post(std::function<void()> call) { posted_.push_back(std::move(call)); }
    void RunFrame() {
        std::vector<std::function<void()>> due;
        due.swap(posted_);
        for (auto& call : due) {
            call();
        }
    }

  private:
    std::vector<std::function<void()>> posted_;
};

// One level's analysis, started on the chosen runner, with its log lines kept.
class AnalysisRun {
  public:
    AnalysisRun(Runner runner, std::string_view text, Difficulty diff, AnalysisLimits limits = {})
        : runner_(runner) {
        Level level = MustRead(text, diff);
        auto field = std::make_shared<const Field>(std::move(level.field));
        auto options = std::make_shared<PathOptionList>(std::move(level.PathOptions));
        analysis = std::make_shared<LevelAnalysis>(
            field, options, std::make_shared<SolutionList>(),
            [lines = lines_](const std::string& line) {
                std::lock_guard lock(lines->mutex);
                lines->text.push_back(line);
            },
            limits);
        platform::BackgroundWork& work = runner == Runner::WorkerThread
                                             ? static_cast<platform::BackgroundWork&>(worker_)
                                             : slices_;
        EXPECT_TRUE(work.Start([a = analysis](std::chrono::steady_clock::time_point deadline) {
            return a->Resume(deadline);
        }));
    }

    bool Threaded() const { return runner_ == Runner::WorkerThread; }

    // One frame of the main loop; nothing to do for a worker.
    void Frame() {
        if (!Threaded()) {
            frames_.RunFrame();
        }
    }

    // Until the analysis ends: frames for slices, a wait for the worker.
    bool RunToEnd() {
        if (Threaded()) {
            return analysis->WaitUntilFinished(std::chrono::seconds(60));
        }
        for (int frame = 0; frame < 1'000'000 && !analysis->Finished(); ++frame) {
            frames_.RunFrame();
        }
        return analysis->Finished();
    }

    std::vector<std::string> Log() const {
        std::lock_guard lock(lines_->mutex);
        return lines_->text;
    }

    std::shared_ptr<LevelAnalysis> analysis;

  private:
    struct Lines {
        std::mutex mutex;
        std::vector<std::string> text;
    };

    Runner runner_;
    std::shared_ptr<Lines> lines_ = std::make_shared<Lines>();
    Frames frames_;
    platform::WorkerThreadWork worker_;
    platform::FrameSlicedWork slices_{
        [this](std::function<void()> call) { frames_.Post(std::move(call)); },
        std::chrono::microseconds(runner_ == Runner::TinySlices ? 0 : 2000)};
};

}  // namespace corvela::testing
