#include "model/SolutionSearch.h"

#include <algorithm>

namespace corvela {

SolutionSearch::SolutionSearch(std::shared_ptr<const Field> field,
                               std::shared_ptr<const PathOptionList> pathOptions,
                               std::shared_ptr<SolutionList> solutions, LogLine log,
                               std::size_t maxSolutionBytes)
    : field_(std::move(field)),
      pathOptions_(std::move(pathOptions)),
      solutions_(std::move(solutions)),
      log_(std::move(log)),
      maxSolutionBytes_(maxSolutionBytes),
      rule_(*field_),
      startTime_(std::chrono::steady_clock::now()) {}

std::size_t SolutionSearch::SolutionBytes(std::size_t paths) {
    // The Solution with its shared control block, its vector of paths, and its slot in the
    // list, which grows by doubling; each heap block costs the allocator about 16 bytes.
    constexpr std::size_t kPerAllocation = 16;
    constexpr std::size_t kControlBlock = 16;
    return sizeof(Solution) + kControlBlock + kPerAllocation +
           paths * sizeof(std::shared_ptr<const Path>) + kPerAllocation +
           2 * sizeof(std::shared_ptr<Solution>);
}

SolutionSearch::Outcome SolutionSearch::SearchUntil(WorkBudget::Clock::time_point deadline) {
    const std::atomic<bool> never{false};
    WorkBudget budget(deadline, never);
    return Resume(budget);
}

SolutionSearch::Outcome SolutionSearch::Resume(WorkBudget& budget) {
    if (ended_) {
        return *ended_;
    }
    if (!prepared_ && !Prepare(budget)) {
        return End(budget.StopRequested() ? Outcome::Stopped : Outcome::Paused);
    }
    return End(Walk(budget));
}

// Reduces every candidate to its crossing key and its solution copy, a candidate at a time so
// that a stop request is heard here too.
bool SolutionSearch::Prepare(WorkBudget& budget) {
    const PathOptionList& options = *pathOptions_;
    if (keys_.empty()) {
        keys_.assign(options.size(), {});
        copies_.assign(options.size(), {});
    }
    for (; preparing_ < options.size(); ++preparing_) {
        const auto& paths = options[preparing_].Paths;
        auto& keys = keys_[preparing_];
        auto& copies = copies_[preparing_];
        while (keys.size() < paths.size()) {
            if (budget.Spent()) {
                return false;
            }
            const Path& path = *paths[keys.size()];
            auto copy = std::make_shared<Path>(path);
            copy->EndValue = 0;
            copies.push_back(std::move(copy));
            keys.push_back(rule_.KeyOf(path));
        }
    }
    next_.assign(options.size(), 0);
    chosen_.assign(options.size(), 0);
    occupied_.assign(options.size(), 0);
    usedCounts_.assign(field_->CellCount(), 0);
    prepared_ = true;
    return true;
}

SolutionSearch::Outcome SolutionSearch::Walk(WorkBudget& budget) {
    const std::size_t count = keys_.size();
    if (count == 0) {
        return Outcome::Done;
    }
    for (;;) {
        const std::size_t j = depth_;
        if (next_[j] == keys_[j].size()) {
            if (j == 0) {
                return Outcome::Done;
            }
            --depth_;
            Unplace(depth_);
            continue;
        }
        if (budget.Spent()) {
            return budget.StopRequested() ? Outcome::Stopped : Outcome::Paused;
        }
        const std::size_t k = next_[j]++;
        ++stats_.candidatesTried;
        if (j > 0 && !Fits(keys_[j][k], j)) {
            continue;
        }
        Place(j, k);
        if (j + 1 < count) {
            depth_ = j + 1;
            next_[depth_] = 0;
            continue;
        }
        const bool recorded = RecordSolution();
        Unplace(j);
        if (!recorded) {
            return Outcome::MemoryBound;
        }
    }
}

SolutionSearch::Outcome SolutionSearch::End(Outcome outcome) {
    if (outcome == Outcome::Paused) {
        return outcome;
    }
    ended_ = outcome;
    stats_.total = std::chrono::steady_clock::now() - startTime_;
    stats_.stopped = outcome == Outcome::Stopped;
    stats_.memoryBound = outcome == Outcome::MemoryBound;
    if (log_) {
        if (stats_.memoryBound) {
            log_("Solution search ended early: the solutions found fill the " +
                 std::to_string(maxSolutionBytes_ >> 20) + " MB they may take");
        }
        log_("Solutions found: " + std::to_string(solutions_->Count()));
    }
    return outcome;
}

bool SolutionSearch::Fits(const CrossingKey& key, std::size_t placedCount) const {
    // The union of the placed paths' cells stands for testing each placed path in turn:
    // the answer is the same and the order of the tests cannot change it.
    if ((key.cells & occupied_[placedCount - 1]) != 0) {
        return false;
    }
    const std::int32_t used = usedCounts_[static_cast<std::size_t>(key.end)];
    return used == 0 || rule_.HasRoom(key.end, used);
}

void SolutionSearch::Place(std::size_t index, std::size_t candidate) {
    const CrossingKey& key = keys_[index][candidate];
    chosen_[index] = candidate;
    occupied_[index] = (index == 0 ? 0 : occupied_[index - 1]) | key.cells;
    ++usedCounts_[static_cast<std::size_t>(key.end)];
    ++stats_.pathsPlaced;
}

void SolutionSearch::Unplace(std::size_t index) {
    const CrossingKey& key = keys_[index][chosen_[index]];
    --usedCounts_[static_cast<std::size_t>(key.end)];
}

// Each solution is a different choice of one candidate per start number, and candidates of
// one number are different paths, so no recorded solution can equal another: no test needed.
bool SolutionSearch::RecordSolution() {
    const std::size_t bytes = SolutionBytes(copies_.size());
    if (bytes > maxSolutionBytes_ - std::min(solutionBytes_, maxSolutionBytes_)) {
        return false;
    }
    solutionBytes_ += bytes;
    auto solution = std::make_shared<Solution>();
    solution->Paths.reserve(copies_.size());
    for (std::size_t i = 0; i < copies_.size(); ++i) {
        solution->Paths.push_back(copies_[i][chosen_[i]]);
    }
    solutions_->Add(std::move(solution));
    if (!stats_.firstSolution) {
        stats_.firstSolution = std::chrono::steady_clock::now() - startTime_;
    }
    return true;
}

}  // namespace corvela
