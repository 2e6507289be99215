#include "SetGenerator.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <exception>
#include <mutex>
#include <set>
#include <string>
#include <thread>

#include "LayoutPlan.h"
#include "LevelMaker.h"
#include "Random.h"

namespace corvela::generator {

namespace {

// A later stream for a slot whose level repeats an earlier one.
constexpr std::uint64_t kRetryStride = 1000003;
constexpr std::uint64_t kMaxSamplesPerSlot = 24;
// Few layouts need a trial, or stand above the floor early in a large field; a slot that
// wants one looks longer.
constexpr std::uint64_t kMaxRuleSamplesPerSlot = 240;
// What a level that breaks a rule of its slot counts as further off than any grade.
constexpr double kMissedRule = 1000;
constexpr double kGradeTolerance = 0.03;  // of the difficulty's grade range
// Layouts that need a trial are rare enough that one somewhat off the grade is taken.
constexpr double kTrialGradeTolerance = 0.5;
constexpr double kStageSpread = 0.1;

struct Task {
    std::size_t set;
    std::size_t slot;
};

bool IsTutorialSlot(Difficulty diff, std::size_t slot) {
    return diff == Difficulty::Classic5 && slot == 0;
}

double StageOf(Difficulty diff, std::size_t slot, std::size_t count) {
    // The tutorial takes the first slot of Classic5; the ramp starts after it.
    const std::size_t first = diff == Difficulty::Classic5 ? 1 : 0;
    if (count <= first + 1) {
        return 0;
    }
    return static_cast<double>(slot - first) / static_cast<double>(count - first - 1);
}

// Levels are made for a slot until one comes close to the slot's grade, so that grades
// climb evenly through the difficulty; the plans of neighbouring stages take turns, which
// widens what a slot can get. A level below the difficulty's floor, or one late in an 8x8
// difficulty that a person solves without a trial, is taken only when nothing better came.
MadeLevel MakeSlot(const LevelMaker& maker, Difficulty diff, std::size_t slot, std::size_t count,
                   std::uint64_t stream) {
    if (IsTutorialSlot(diff, slot)) {
        MadeLevel level = maker.MakeTutorial(stream);
        level.slot = slot;
        return level;
    }
    const double stage = StageOf(diff, slot, count);
    const double target = TargetGrade(diff, stage);
    const GradeRange range = GradesOf(diff);
    const bool wantsTrial = WantsTrial(diff, stage);
    const double tolerance =
        (wantsTrial ? kTrialGradeTolerance : kGradeTolerance) * (range.hardest - range.easiest);
    const auto miss = [&](const MadeLevel& level) {
        double distance = std::abs(level.facts.grade - target);
        distance += level.facts.grade < range.easiest ? kMissedRule : 0;
        distance += wantsTrial && level.facts.deepestRule < 5 ? kMissedRule : 0;
        return distance;
    };
    MadeLevel best;
    std::array<std::uint64_t, kVerdictCount> verdicts{};
    // A level that breaks a rule of its slot sends the search on, for longer.
    for (std::uint64_t sample = 0;
         sample <
         (sample > 0 && miss(best) >= kMissedRule ? kMaxRuleSamplesPerSlot : kMaxSamplesPerSlot);
         ++sample) {
        const double nearby = stage + kStageSpread * (static_cast<double>(sample % 3) - 1.0);
        MadeLevel level =
            maker.Make(PlanFor(diff, nearby), stream * kMaxRuleSamplesPerSlot + sample);
        for (std::size_t v = 0; v < kVerdictCount; ++v) {
            verdicts[v] += level.verdicts[v];
        }
        if (sample == 0 || miss(level) < miss(best)) {
            best = std::move(level);
        }
        if (miss(best) <= tolerance) {
            break;
        }
    }
    best.slot = slot;
    best.verdicts = verdicts;
    return best;
}

}  // namespace

std::size_t ShippedLevelCount(Difficulty diff) {
    if (IsClassic(diff)) {
        return 150;
    }
    return IsBridges(diff) ? 75 : 50;
}

std::vector<LevelSet> GenerateSets(const SetRequest& request) {
    std::vector<LevelSet> sets;
    std::vector<LevelMaker> makers;
    std::vector<Task> tasks;
    for (const Difficulty diff : request.difficulties) {
        const std::size_t count =
            request.levelsEach > 0 ? request.levelsEach : ShippedLevelCount(diff);
        sets.push_back({diff, std::vector<MadeLevel>(count)});
        makers.emplace_back(diff, MixSeed(request.seed, static_cast<std::uint64_t>(ToInt(diff))));
        for (std::size_t slot = 0; slot < count; ++slot) {
            tasks.push_back({sets.size() - 1, slot});
        }
    }
    // Big fields and late stages take longest; starting them first keeps every core busy
    // to the end. The order of work never changes what a slot gets.
    std::stable_sort(tasks.begin(), tasks.end(), [&](const Task& a, const Task& b) {
        const auto cost = [&](const Task& t) {
            return GetFieldSize(sets[t.set].diff) * 1000 +
                   static_cast<std::int32_t>(1000 * t.slot / sets[t.set].levels.size());
        };
        return cost(a) > cost(b);
    });

    std::atomic<std::size_t> next{0};
    std::atomic<std::size_t> done{0};
    std::mutex failureMutex;
    std::exception_ptr failure;  // the first, guarded by failureMutex
    std::atomic<bool> failed{false};
    const auto work = [&] {
        for (std::size_t i = next++; i < tasks.size(); i = next++) {
            const Task& task = tasks[i];
            LevelSet& set = sets[task.set];
            try {
                set.levels[task.slot] =
                    MakeSlot(makers[task.set], set.diff, task.slot, set.levels.size(), task.slot);
            } catch (...) {
                std::lock_guard lock(failureMutex);
                failure = failure ? failure : std::current_exception();
                failed = true;
                next = tasks.size();
            }
            ++done;
        }
    };
    std::vector<std::thread> workers;
    for (unsigned w = 0; w < std::max(1u, request.threads); ++w) {
        workers.emplace_back(work);
    }
    while (done.load() < tasks.size() && !failed.load()) {
        if (request.progress) {
            request.progress(done.load(), tasks.size());
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    for (auto& worker : workers) {
        worker.join();
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
    if (request.progress) {
        request.progress(tasks.size(), tasks.size());
    }

    for (std::size_t s = 0; s < sets.size(); ++s) {
        LevelSet& set = sets[s];
        // A repeat goes back to its slot for another level; slots are taken in order, so
        // which one repeats, and what replaces it, is the same on every run.
        std::set<std::string> seen;
        for (MadeLevel& level : set.levels) {
            for (std::uint64_t retry = 1; seen.count(level.text) > 0; ++retry) {
                level = MakeSlot(makers[s], set.diff, level.slot, set.levels.size(),
                                 level.slot + retry * kRetryStride);
            }
            seen.insert(level.text);
        }
        if (set.levels.empty()) {
            continue;
        }
        const auto first = set.levels.begin() + (set.diff == Difficulty::Classic5 ? 1 : 0);
        std::sort(first, set.levels.end(), [](const MadeLevel& a, const MadeLevel& b) {
            return a.facts.grade != b.facts.grade ? a.facts.grade < b.facts.grade : a.slot < b.slot;
        });
    }
    return sets;
}

}  // namespace corvela::generator
