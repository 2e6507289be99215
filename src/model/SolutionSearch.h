#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "model/CandidatePaths.h"
#include "model/CrossingKey.h"
#include "model/Field.h"
#include "model/SolutionList.h"
#include "model/WorkBudget.h"

namespace corvela {

struct SearchStats {
    std::uint64_t candidatesTried = 0;  // candidates tested against the placed paths
    std::uint64_t pathsPlaced = 0;      // nodes of the search tree
    std::optional<std::chrono::nanoseconds> firstSolution;
    std::chrono::nanoseconds total{0};
    bool stopped = false;
    bool memoryBound = false;  // ended because the recorded solutions reached their bound
};

// Every combination of one candidate per start number in which no two paths cross, found
// depth first. The walk through the tree is kept in an explicit stack, so the search can
// pause after any candidate and resume there: on a worker thread it runs at one go, on the
// main thread in slices of a frame, with the same solutions in the same order either way.
class SolutionSearch {
  public:
    using LogLine = std::function<void(const std::string&)>;

    SolutionSearch(std::shared_ptr<const Field> field,
                   std::shared_ptr<const PathOptionList> pathOptions,
                   std::shared_ptr<SolutionList> solutions, LogLine log,
                   std::size_t maxSolutionBytes = std::numeric_limits<std::size_t>::max());

    enum class Outcome { Paused, Done, Stopped, MemoryBound };
    // Goes on until the search ends or the budget is spent. An ended search writes the
    // number of solutions to the log and, past the memory bound, why it ended early.
    Outcome Resume(WorkBudget& budget);

    // The search on the calling thread until its end or the deadline, for tools and tests.
    Outcome SearchUntil(WorkBudget::Clock::time_point deadline);
    void CalculateSolutionsThread() { SearchUntil(WorkBudget::NoDeadline()); }

    // Final once Resume has returned anything but Paused (the counts so far before that); read
    // on the thread that resumes.
    const SearchStats& Stats() const { return stats_; }
    const std::shared_ptr<SolutionList>& Solutions() const { return solutions_; }

    // What one recorded solution of `paths` paths costs in memory, as the bound counts it,
    // when no number has more than `mostCandidates` candidates.
    static std::size_t SolutionBytes(std::size_t paths, std::size_t mostCandidates = 256);

  private:
    bool Prepare(WorkBudget& budget);
    Outcome Walk(WorkBudget& budget);
    Outcome End(Outcome outcome);
    // Inlined into the walk, which runs them for every node of the tree: a call each costs
    // a good part of a node.
    [[gnu::always_inline]] inline void Place(std::size_t index, std::size_t candidate);
    [[gnu::always_inline]] inline void Unplace(std::size_t index);
    // In a Greedy level: whether the candidate's endpoint takes one more path.
    bool EndHasRoom(const CrossingKey& key) const;
    // After placing `candidate` at `index`: whether every later number still has a
    // candidate whose cells are free. Each keeps the first such candidate as its support.
    [[gnu::always_inline]] inline bool LaterNumbersSupported(std::size_t index,
                                                             std::size_t candidate);
    bool RecordSolution();

    std::shared_ptr<const Field> field_;
    std::shared_ptr<const PathOptionList> pathOptions_;
    std::shared_ptr<SolutionList> solutions_;
    LogLine log_;
    std::size_t maxSolutionBytes_;
    std::size_t solutionBytes_ = 0;

    CrossingRule rule_;
    bool greedy_;
    // Every candidate's crossing key, number after number: number i's are
    // [firstOf_[i], firstOf_[i+1]).
    std::vector<CrossingKey> keys_;
    std::vector<std::size_t> firstOf_;
    struct Candidate {
        // The cells it may not share: its crossing key's, and its endpoint too unless
        // endpoints take several paths (Greedy).
        std::uint64_t mask = 0;
        std::uint64_t touches = 0;  // later numbers it can take cells from
    };
    std::vector<Candidate> candidates_;
    std::span<Candidate> CandidatesOf(std::size_t number) {
        return {candidates_.data() + firstOf_[number], firstOf_[number + 1] - firstOf_[number]};
    }
    // The solution form of each candidate (own midPoints, EndValue 0), made once: paths are
    // never changed and compared by value, so solutions share them.
    std::shared_ptr<SolutionCandidates> copies_ = std::make_shared<SolutionCandidates>();
    std::size_t recordBytes_ = 0;
    std::size_t preparing_ = 0;  // start point whose copies are being made

    // The walk: depth_ start points are placed. For each number, the next candidate to try
    // there, the cells taken after its placement, and the forward check's support: its first
    // candidate whose cells are free under the placed paths (those before it cannot fit
    // here, nor anywhere below). What each placement changed of the supports is on the
    // trail, to be undone when it is taken back.
    struct NumberState {
        std::size_t next = 0;
        std::size_t support = 0;
        std::size_t trailMark = 0;
        std::uint64_t occupied = 0;
        std::uint64_t supportMask = 0;  // the support's mask
    };
    std::size_t depth_ = 0;
    std::vector<NumberState> numbers_;
    std::vector<std::size_t> chosen_;  // candidate index per placed start point
    bool forward_ = false;
    struct SupportChange {
        std::uint32_t number;
        std::uint32_t support;
    };
    std::vector<SupportChange> trail_;
    std::vector<std::int32_t> usedCounts_;  // paths of the partial solution per endpoint (Greedy)
    bool prepared_ = false;
    std::optional<Outcome> ended_;

    SearchStats stats_;
    std::chrono::steady_clock::time_point startTime_;
};

}  // namespace corvela
