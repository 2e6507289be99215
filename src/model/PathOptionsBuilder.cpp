/*
 * Enumerates the candidate paths of every start number, sorts the numbers by how many they have,
 * and in Classic levels strikes candidates that cannot stand beside any way of another number.
 * Resume moves through these phases in that order. All loop positions are members, so a pause
 * returns to the caller and the next call carries on at the same spot.
 */
#include "model/PathOptionsBuilder.h"

#include <algorithm>
#include <limits>

namespace corvela {

namespace {

// Stops at the largest value instead of wrapping, so a huge candidate limit stays huge when the
// paths already found are added.
std::size_t SaturatingAdd(std::size_t a, std::size_t b) {
    return a > std::numeric_limits<std::size_t>::max() - b ? std::numeric_limits<std::size_t>::max()
                                                           : a + b;
}

}  // namespace

PathOptionsBuilder::PathOptionsBuilder(const Field& field, PathOptionList& pathOptions,
                                       AnalysisLimits limits)
    : field_(field), pathOptions_(pathOptions), limits_(limits), rule_(field) {}

PathOptionsBuilder::Outcome PathOptionsBuilder::Resume(WorkBudget& budget) {
    if (phase_ == Phase::Walk) {
        if (const Outcome walked = Walk(budget); walked != Outcome::Done) {
            return walked;
        }
        Order();
    }
    if (phase_ == Phase::Prune) {
        if (const Outcome pruned = Prune(budget); pruned != Outcome::Done) {
            return pruned;
        }
        phase_ = Phase::Done;
    }
    return Outcome::Done;
}

PathOptionsBuilder::Outcome PathOptionsBuilder::Walk(WorkBudget& budget) {
    while (walking_ < pathOptions_.size()) {
        StartPoint& start = pathOptions_[walking_];
        if (!walk_) {
            walk_.emplace(start, field_, std::vector<Point>{start.LocPoint});
        }
        const std::size_t before = start.Paths.size();
        // The limit covers all numbers together, while the walk is given a cap on this start's own
        // list. With a limit of 100, 94 found in all and 4 of them here, the room is 6 and the cap
        // 10.
        const std::size_t room = limits_.maxCandidates - candidates_;
        const CandidateWalk::Outcome outcome =
            walk_->Resume(budget, walkSteps_, limits_.maxWalkSteps, SaturatingAdd(before, room));
        candidates_ += start.Paths.size() - before;
        if (outcome == CandidateWalk::Outcome::OverBound) {
            // The walk reports both bounds as OverBound; the step counter tells which of them was
            // passed.
            return walkSteps_ > limits_.maxWalkSteps ? Outcome::TooManyWalkSteps
                                                     : Outcome::TooManyCandidates;
        }
        if (outcome == CandidateWalk::Outcome::Paused) {
            return budget.StopRequested() ? Outcome::Stopped : Outcome::Paused;
        }
        walk_.reset();
        ++walking_;
    }
    return Outcome::Done;
}

void PathOptionsBuilder::Order() {
    // Stable, so numbers with equally many candidates keep their former order and the result is
    // the same on every run.
    std::stable_sort(
        pathOptions_.begin(), pathOptions_.end(),
        [](const StartPoint& a, const StartPoint& b) { return a.Paths.size() < b.Paths.size(); });
    phase_ = IsClassic(field_.Diff()) ? Phase::Prune : Phase::Done;
    if (phase_ == Phase::Prune) {
        // Built after the sort, because keys_[i][j] must belong to Paths[j] of number i from here
        // on; DropMarked shrinks both lists together.
        keys_.assign(pathOptions_.size(), {});
        for (std::size_t i = 0; i < pathOptions_.size(); ++i) {
            for (const auto& path : pathOptions_[i].Paths) {
                keys_[i].push_back(rule_.KeyOf(*path));
            }
        }
    }
}

// One pass, in this order: a removal is seen by every later pair of the same pass. Within
// one pair the candidates of b are tested against a alone, so they are marked and dropped
// together when the pair is done, which removes exactly what one-by-one removal would.
PathOptionsBuilder::Outcome PathOptionsBuilder::Prune(WorkBudget& budget) {
    const std::size_t count = pathOptions_.size();
    while (a_ < count) {
        if (b_ == count) {
            ++a_;
            b_ = 0;
            continue;
        }
        if (b_ == a_) {
            ++b_;
            continue;
        }
        if (!qLeft_) {
            qLeft_ = keys_[b_].size();
            marked_.assign(*qLeft_, false);
        }
        if (*qLeft_ == 0) {
            DropMarked(b_);
            qLeft_.reset();
            ++b_;
            continue;
        }
        // Tested before the countdown moves, so a pause leaves the next candidate untested rather
        // than skipped.
        if (budget.Spent()) {
            return budget.StopRequested() ? Outcome::Stopped : Outcome::Paused;
        }
        const std::size_t q = --*qLeft_;
        const CrossingKey& candidate = keys_[b_][q];
        // With no ways left for a, all_of is true and every candidate of b is marked.
        marked_[q] = std::all_of(keys_[a_].begin(), keys_[a_].end(), [&](const CrossingKey& p) {
            return rule_.Crosses(candidate, p, 0);
        });
    }
    return Outcome::Done;
}

void PathOptionsBuilder::DropMarked(std::size_t b) {
    auto& paths = pathOptions_[b].Paths;
    auto& keys = keys_[b];
    std::size_t kept = 0;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        if (!marked_[i]) {
            // kept never runs ahead of i, so the survivors move forward in place and keep their
            // order.
            paths[kept] = std::move(paths[i]);
            keys[kept] = keys[i];
            ++kept;
        }
    }
    paths.resize(kept);
    keys.resize(kept);
}

}  // namespace corvela
