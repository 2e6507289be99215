#include "model/SolutionSearch.h"

#include <algorithm>
#include <array>
#include <bit>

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
      greedy_(field_->IsGreedyMode()),
      startTime_(std::chrono::steady_clock::now()) {}

std::size_t SolutionSearch::SolutionBytes(std::size_t paths, std::size_t mostCandidates) {
    return SolutionRecords::RecordBytes(paths, mostCandidates);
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
        copies_->assign(options.size(), {});
    }
    for (; preparing_ < options.size(); ++preparing_) {
        const auto& paths = options[preparing_].Paths;
        auto& keys = keys_[preparing_];
        auto& copies = (*copies_)[preparing_];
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
    // Where an endpoint takes one path only, it is one more cell of the path's own: then a
    // single mask test tells whether two candidates cross.
    std::size_t total = 0;
    for (const auto& keys : keys_) {
        total += keys.size();
    }
    masks_.clear();
    masks_.reserve(total);
    firstOf_.clear();
    firstOf_.reserve(options.size() + 1);
    firstOf_.push_back(0);
    for (std::size_t number = 0; number < options.size(); ++number) {
        for (const CrossingKey& key : keys_[number]) {
            masks_.push_back(greedy_ ? key.cells : key.cells | std::uint64_t{1} << key.end);
        }
        firstOf_.push_back(masks_.size());
    }
    std::size_t most = 0;
    for (const auto& keys : keys_) {
        most = std::max(most, keys.size());
    }
    recordBytes_ = SolutionBytes(options.size(), most);
    solutions_->SetCandidates(copies_);
    next_.assign(options.size(), 0);
    chosen_.assign(options.size(), 0);
    occupied_.assign(options.size(), 0);
    supports_.assign(options.size(), 0);
    trailMarks_.assign(options.size(), 0);
    trail_.clear();
    trail_.reserve(options.size() * 4);
    // Which later numbers each candidate can take cells from: a bit per number, so a
    // level of more numbers than bits goes without the forward check.
    forward_ = options.size() <= 64;
    touches_.assign(masks_.size(), 0);
    if (forward_) {
        std::array<std::uint64_t, 64> reach{};
        for (std::size_t number = 0; number < options.size(); ++number) {
            for (const std::uint64_t mask : Masks(number)) {
                reach[number] |= mask;
            }
        }
        for (std::size_t number = 0; number < options.size(); ++number) {
            for (std::size_t candidate = firstOf_[number]; candidate < firstOf_[number + 1];
                 ++candidate) {
                std::uint64_t touched = 0;
                for (std::size_t later = number + 1; later < options.size(); ++later) {
                    if ((reach[later] & masks_[candidate]) != 0) {
                        touched |= std::uint64_t{1} << later;
                    }
                }
                touches_[candidate] = touched;
            }
        }
    }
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
        const std::span<const std::uint64_t> masks = Masks(j);
        const std::uint64_t taken = j == 0 ? 0 : occupied_[j - 1];
        const std::size_t first = next_[j];
        std::size_t k = first;
        while (k < masks.size() && (masks[k] & taken) != 0) {
            ++k;
        }
        stats_.candidatesTried += k - first;
        next_[j] = k;
        if (k == masks.size()) {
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
        next_[j] = k + 1;
        ++stats_.candidatesTried;
        if (greedy_ && j > 0 && !EndHasRoom(keys_[j][k])) {
            continue;
        }
        Place(j, k);
        if (j + 1 < count) {
            // A placement that leaves a later number without a free candidate has no
            // solution below it; cutting it off early changes nothing that is found.
            if (!LaterNumbersSupported(j, k)) {
                Unplace(j);
                continue;
            }
            depth_ = j + 1;
            next_[depth_] = forward_ ? supports_[depth_] : 0;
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

bool SolutionSearch::EndHasRoom(const CrossingKey& key) const {
    const std::int32_t used = usedCounts_[static_cast<std::size_t>(key.end)];
    return used == 0 || rule_.HasRoom(key.end, used);
}

bool SolutionSearch::LaterNumbersSupported(std::size_t index, std::size_t candidate) {
    if (!forward_) {
        return true;
    }
    const std::uint64_t taken = occupied_[index];
    // Only numbers with a candidate on the new path's cells can have lost their support.
    std::uint64_t touched = touches_[firstOf_[index] + candidate];
    while (touched != 0) {
        const auto later = static_cast<std::size_t>(std::countr_zero(touched));
        touched &= touched - 1;
        const std::span<const std::uint64_t> masks = Masks(later);
        std::size_t support = supports_[later];
        if ((masks[support] & taken) == 0) {
            continue;
        }
        do {
            ++support;
        } while (support < masks.size() && (masks[support] & taken) != 0);
        if (support == masks.size()) {
            return false;
        }
        trail_.push_back(
            {static_cast<std::uint32_t>(later), static_cast<std::uint32_t>(supports_[later])});
        supports_[later] = support;
    }
    return true;
}

void SolutionSearch::Place(std::size_t index, std::size_t candidate) {
    chosen_[index] = candidate;
    trailMarks_[index] = trail_.size();
    occupied_[index] =
        (index == 0 ? 0 : occupied_[index - 1]) | masks_[firstOf_[index] + candidate];
    if (greedy_) {
        ++usedCounts_[static_cast<std::size_t>(keys_[index][candidate].end)];
    }
    ++stats_.pathsPlaced;
}

void SolutionSearch::Unplace(std::size_t index) {
    while (trail_.size() > trailMarks_[index]) {
        supports_[trail_.back().number] = trail_.back().support;
        trail_.pop_back();
    }
    if (greedy_) {
        --usedCounts_[static_cast<std::size_t>(keys_[index][chosen_[index]].end)];
    }
}

// Each solution is a different choice of one candidate per start number, and candidates of
// one number are different paths, so no recorded solution can equal another: no test needed.
bool SolutionSearch::RecordSolution() {
    if (recordBytes_ > maxSolutionBytes_ - std::min(solutionBytes_, maxSolutionBytes_)) {
        return false;
    }
    solutionBytes_ += recordBytes_;
    solutions_->Add(chosen_);
    if (!stats_.firstSolution) {
        stats_.firstSolution = std::chrono::steady_clock::now() - startTime_;
    }
    return true;
}

}  // namespace corvela
