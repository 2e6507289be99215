#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "model/AnalysisLimits.h"
#include "model/CandidatePaths.h"
#include "model/Field.h"
#include "model/PathOptionsBuilder.h"
#include "model/SolutionList.h"
#include "model/SolutionSearch.h"

namespace corvela {

struct AnalysisStats {
    std::uint64_t walkSteps = 0;
    std::size_t candidates = 0;  // as the enumeration found them, before any pruning
    std::chrono::nanoseconds candidatesTime{0};
    SearchStats search;
    bool searched = false;  // false: the level got no search (bound passed, or stopped)
    bool stopped = false;
};

// The background work of one level: its candidates, then its solutions. It is one
// resumable job, run by whoever the program chose (a worker thread at one go, or the main
// thread in slices of its frames): the same candidates and the same solutions in the same
// order either way. It shares ownership of all it reads and of the list it fills, so a level
// can be left while it runs: it is told to stop, nobody waits, and it never touches another
// level's state.
class LevelAnalysis {
  public:
    using LogLine = std::function<void(const std::string&)>;

    // `pathOptions` holds the level's start numbers; the analysis gives them their candidates
    // and puts them in search order. Nobody else may touch them until Finished().
    LevelAnalysis(std::shared_ptr<const Field> field, std::shared_ptr<PathOptionList> pathOptions,
                  std::shared_ptr<SolutionList> solutions, LogLine log, AnalysisLimits limits = {});

    // Goes on until the deadline or the end; true once the analysis has ended, whether it
    // finished, was stopped or passed a bound. One thread at a time.
    bool Resume(WorkBudget::Clock::time_point deadline);
    // Ends an analysis that cannot run at all, with the reason in the log.
    void Abandon(const std::string& reason);

    void RequestStop() { stop_.store(true, std::memory_order_relaxed); }
    bool StopRequested() const { return stop_.load(std::memory_order_relaxed); }

    bool Finished() const;
    // For tools, tests and an orderly exit; the game itself never waits for an analysis.
    bool WaitUntilFinished(std::chrono::milliseconds timeout) const;
    // Final once Finished().
    AnalysisStats Stats() const;

    const std::shared_ptr<SolutionList>& Solutions() const { return solutions_; }
    const std::shared_ptr<PathOptionList>& PathOptions() const { return pathOptions_; }

  private:
    bool BuildCandidates(WorkBudget& budget);
    void Say(const std::string& line) const;
    void Finish();

    std::shared_ptr<const Field> field_;
    std::shared_ptr<PathOptionList> pathOptions_;
    std::shared_ptr<SolutionList> solutions_;
    LogLine log_;
    AnalysisLimits limits_;
    std::atomic<bool> stop_{false};

    // Private to the thread that resumes.
    std::optional<PathOptionsBuilder> builder_;
    std::optional<SolutionSearch> search_;
    AnalysisStats running_;
    std::chrono::steady_clock::time_point startTime_;
    bool ended_ = false;

    mutable std::mutex finishMutex_;
    mutable std::condition_variable finishedCv_;
    bool finished_ = false;
    AnalysisStats final_;
};

}  // namespace corvela
