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
// that a stop request is heard here too. What the walk needs is in a few flat arrays, so that
// a small level costs few allocations to set up.
bool SolutionSearch::Prepare(WorkBudget& budget) {
    const PathOptionList& options = *pathOptions_;
    const std::size_t count = options.size();
    if (firstOf_.empty()) {
        firstOf_.reserve(count + 1);
        firstOf_.push_back(0);
        for (const StartPoint& start : options) {
            firstOf_.push_back(firstOf_.back() + start.Paths.size());
        }
        keys_.reserve(firstOf_.back());
        copies_->assign(count, {});
    }
    for (; preparing_ < count; ++preparing_) {
        const auto& paths = options[preparing_].Paths;
        auto& copies = (*copies_)[preparing_];
        copies.reserve(paths.size());
        while (copies.size() < paths.size()) {
            if (budget.Spent()) {
                return false;
            }
            const Path& path = *paths[copies.size()];
            auto copy = std::make_shared<Path>(path);
            copy->EndValue = 0;
            copies.push_back(std::move(copy));
            keys_.push_back(rule_.KeyOf(path));
        }
    }
    // Where an endpoint takes one path only, it is one more cell of the path's own: then a
    // single mask test tells whether two candidates cross.
    candidates_.resize(keys_.size());
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        const CrossingKey& key = keys_[i];
        candidates_[i] = {greedy_ ? key.cells : key.cells | std::uint64_t{1} << key.end, 0};
    }
    std::size_t most = 0;
    for (std::size_t number = 0; number < count; ++number) {
        most = std::max(most, firstOf_[number + 1] - firstOf_[number]);
    }
    recordBytes_ = SolutionBytes(count, most);
    solutions_->SetCandidates(copies_);
    numbers_.assign(count, {});
    for (std::size_t number = 0; number < count; ++number) {
        if (firstOf_[number] < firstOf_[number + 1]) {
            numbers_[number].supportMask = candidates_[firstOf_[number]].mask;
        }
    }
    chosen_.assign(count, 0);
    trail_.clear();
    trail_.reserve(count * 4);
    // Which later numbers each candidate can take cells from: a bit per number, so a
    // level of more numbers than bits goes without the forward check.
    forward_ = count <= 64;
    if (forward_) {
        std::array<std::uint64_t, 64> reach{};
        for (std::size_t number = 0; number < count; ++number) {
            for (const Candidate& candidate : CandidatesOf(number)) {
                reach[number] |= candidate.mask;
            }
        }
        for (std::size_t number = 0; number < count; ++number) {
            for (Candidate& candidate : CandidatesOf(number)) {
                for (std::size_t later = number + 1; later < count; ++later) {
                    if ((reach[later] & candidate.mask) != 0) {
                        candidate.touches |= std::uint64_t{1} << later;
                    }
                }
            }
        }
    }
    if (greedy_) {
        usedCounts_.assign(field_->CellCount(), 0);
    }
    prepared_ = true;
    return true;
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
    const Candidate& placed = candidates_[firstOf_[index] + candidate];
    // Only numbers with a candidate on the new path's cells can have lost their support, and
    // only those whose support the new path itself takes: it was free of the others before.
    std::uint64_t touched = placed.touches;
    while (touched != 0) {
        const auto later = static_cast<std::size_t>(std::countr_zero(touched));
        touched &= touched - 1;
        NumberState& state = numbers_[later];
        if ((state.supportMask & placed.mask) == 0) {
            continue;
        }
        const std::uint64_t taken = numbers_[index].occupied;
        const std::span<const Candidate> candidates = CandidatesOf(later);
        std::size_t support = state.support;
        do {
            ++support;
        } while (support < candidates.size() && (candidates[support].mask & taken) != 0);
        if (support == candidates.size()) {
            return false;
        }
        trail_.push_back(
            {static_cast<std::uint32_t>(later), static_cast<std::uint32_t>(state.support)});
        state.support = support;
        state.supportMask = candidates[support].mask;
    }
    return true;
}

void SolutionSearch::Place(std::size_t index, std::size_t candidate) {
    chosen_[index] = candidate;
    NumberState& state = numbers_[index];
    state.trailMark = trail_.size();
    state.occupied = (index == 0 ? 0 : numbers_[index - 1].occupied) |
                     candidates_[firstOf_[index] + candidate].mask;
    if (greedy_) {
        ++usedCounts_[static_cast<std::size_t>(keys_[firstOf_[index] + candidate].end)];
    }
    ++stats_.pathsPlaced;
}

void SolutionSearch::Unplace(std::size_t index) {
    while (trail_.size() > numbers_[index].trailMark) {
        const SupportChange& change = trail_.back();
        NumberState& state = numbers_[change.number];
        state.support = change.support;
        state.supportMask = candidates_[firstOf_[change.number] + change.support].mask;
        trail_.pop_back();
    }
    if (greedy_) {
        --usedCounts_[static_cast<std::size_t>(keys_[firstOf_[index] + chosen_[index]].end)];
    }
}

SolutionSearch::Outcome SolutionSearch::Walk(WorkBudget& budget) {
    const std::size_t count = numbers_.size();
    if (count == 0) {
        return Outcome::Done;
    }
    for (;;) {
        const std::size_t j = depth_;
        const std::span<const Candidate> candidates = CandidatesOf(j);
        const std::uint64_t taken = j == 0 ? 0 : numbers_[j - 1].occupied;
        const std::size_t first = numbers_[j].next;
        std::size_t k = first;
        while (k < candidates.size() && (candidates[k].mask & taken) != 0) {
            ++k;
        }
        stats_.candidatesTried += k - first;
        numbers_[j].next = k;
        if (k == candidates.size()) {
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
        numbers_[j].next = k + 1;
        ++stats_.candidatesTried;
        if (greedy_ && j > 0 && !EndHasRoom(keys_[firstOf_[j] + k])) {
            continue;
        }
        if (j + 1 == count) {
            // The last number's path is a solution's end: nothing below reads what placing
            // it would change, so it is only recorded.
            chosen_[j] = k;
            ++stats_.pathsPlaced;
            if (!RecordSolution()) {
                return Outcome::MemoryBound;
            }
            continue;
        }
        Place(j, k);
        // A placement that leaves a later number without a free candidate has no solution
        // below it; cutting it off early changes nothing that is found.
        if (!LaterNumbersSupported(j, k)) {
            Unplace(j);
            continue;
        }
        depth_ = j + 1;
        numbers_[depth_].next = forward_ ? numbers_[depth_].support : 0;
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
