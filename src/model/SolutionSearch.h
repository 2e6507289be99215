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
#include <vector>

#include "model/CandidatePaths.h"
#include "model/CrossingKey.h"
#include "model/Field.h"
#include "model/SolutionList.h"

namespace corvela {

struct SearchStats {
    std::uint64_t candidatesTried = 0;  // candidates tested against the placed paths
    std::uint64_t pathsPlaced = 0;      // nodes of the search tree
    std::optional<std::chrono::nanoseconds> firstSolution;
    std::chrono::nanoseconds total{0};
    bool stopped = false;
};

// Every combination of one candidate per start number in which no two paths cross, found
// depth first on a worker thread. The search shares ownership of all it reads and of the
// list it fills, so a level can be left while it runs: it is told to stop, nobody waits,
// and it never touches another level's state.
class SolutionSearch {
  public:
    using LogLine = std::function<void(const std::string&)>;

    SolutionSearch(std::shared_ptr<const Field> field,
                   std::shared_ptr<const PathOptionList> pathOptions,
                   std::shared_ptr<SolutionList> solutions, LogLine log);

    // Runs CalculateSolutionsThread on a new detached thread.
    static std::shared_ptr<SolutionSearch> Start(std::shared_ptr<const Field> field,
                                                 std::shared_ptr<const PathOptionList> pathOptions,
                                                 std::shared_ptr<SolutionList> solutions,
                                                 LogLine log);

    // The worker's body; tools and tests may run it on their own thread.
    void CalculateSolutionsThread();

    void RequestStop() { stop_.store(true, std::memory_order_relaxed); }
    bool StopRequested() const { return stop_.load(std::memory_order_relaxed); }

    bool Finished() const;
    // For tools, tests and an orderly exit; the game itself never waits for a search.
    bool WaitUntilFinished(std::chrono::milliseconds timeout) const;
    // Final once Finished().
    SearchStats Stats() const;

    const std::shared_ptr<SolutionList>& Solutions() const { return solutions_; }

  private:
    // One step: places a path for start point num + 1 in every way that fits.
    void CalculateSolutions(std::size_t num);
    void Place(std::size_t index, std::size_t candidate);
    void Unplace(std::size_t index);
    bool Fits(const CrossingKey& key, std::size_t placedCount) const;
    void RecordSolution();
    void Finish();

    std::shared_ptr<const Field> field_;
    std::shared_ptr<const PathOptionList> pathOptions_;
    std::shared_ptr<SolutionList> solutions_;
    LogLine log_;
    std::atomic<bool> stop_{false};

    // Private to the worker while it runs.
    CrossingRule rule_;
    std::vector<std::vector<CrossingKey>> keys_;
    // The solution form of each candidate (own midPoints, EndValue 0), made once: paths are
    // never changed and compared by value, so solutions may share them.
    std::vector<std::vector<std::shared_ptr<const Path>>> copies_;
    std::vector<std::size_t> chosen_;       // candidate index per placed start point
    std::vector<std::uint64_t> occupied_;   // cells taken after each placement
    std::vector<std::int32_t> usedCounts_;  // paths of the partial solution per endpoint
    SearchStats running_;
    std::chrono::steady_clock::time_point startTime_;

    mutable std::mutex finishMutex_;
    mutable std::condition_variable finishedCv_;
    bool finished_ = false;
    SearchStats final_;
};

}  // namespace corvela
