/*
 * Makes levels by trial: an attempt lays random paths on an empty blueprint, turns them into level
 * text and probes it, and the first attempt to pass is returned. Make mends a layout with several
 * solutions one rival at a time, while MakeTutorial places straight lines itself. Both end in
 * Accept, which runs the game's search on the same text. Blueprint and probe must describe the
 * same layout by then, so a changed blueprint needs a new probe before it can be accepted.
 */
#include "LevelMaker.h"

#include <algorithm>
#include <stdexcept>

#include "Blueprint.h"
#include "GameRun.h"
#include "LayoutPlan.h"
#include "PathLayer.h"
#include "Random.h"
#include "Repair.h"

namespace corvela::generator {

namespace {

// No difficulty needs more than a few dozen; this only stops a broken plan from spinning.
constexpr std::uint64_t kMaxAttempts = 20000;

// Works on the blueprint alone, so a layout without its pack's feature is dropped before a probe
// is spent on it. Uncrossed bridges count too: with two bridges, one of them crossed both ways,
// crossedTwice is 1 against 2 and the layout fails.
bool MeetsPackRules(const Blueprint& blueprint) {
    if (static_cast<std::int32_t>(blueprint.Paths().size()) < kMinPairs) {
        return false;
    }
    std::int32_t bridges = 0;
    std::int32_t crossedTwice = 0;
    std::int32_t shared = 0;
    for (std::int32_t cell = 0; cell < blueprint.CellCount(); ++cell) {
        if (blueprint.Role(cell) == CellRole::Bridge) {
            ++bridges;
            crossedTwice += blueprint.BridgeAxes(cell) == (kAcross | kAlong);
        }
        shared += blueprint.Role(cell) == CellRole::End && blueprint.PathsEndingAt(cell) >= 2;
    }
    if (IsBridges(blueprint.Diff())) {
        // A bridge crossed one way only is a straight corridor: each is crossed both ways.
        return bridges > 0 && crossedTwice == bridges;
    }
    if (IsGreedy(blueprint.Diff())) {
        return shared > 0;
    }
    return true;
}

std::vector<std::vector<std::int32_t>> Sorted(std::vector<std::vector<std::int32_t>> paths) {
    std::sort(paths.begin(), paths.end());
    return paths;
}

// A solution the search found other than the laid one, or none.
std::vector<std::vector<std::int32_t>> RivalOf(const Blueprint& blueprint,
                                               const LevelProbe& probe) {
    // Laid and found paths may be listed in different orders, so both sides are sorted before they
    // are compared. Sorted works on a copy, and the rival is returned in search order.
    const auto intended = Sorted(blueprint.Paths());
    for (const auto& choice : probe.search.found) {
        auto paths = SolutionCells(probe, choice);
        if (Sorted(paths) != intended) {
            return paths;
        }
    }
    return {};
}

bool StraightPathFits(const Blueprint& blueprint, std::int32_t from, std::int32_t dr,
                      std::int32_t dc, std::int32_t length) {
    for (std::int32_t i = 0; i < length; ++i) {
        const std::int32_t r = blueprint.Row(from) + dr * i;
        const std::int32_t c = blueprint.Column(from) + dc * i;
        // Row and column are tested before the index is formed, since a column past the edge would
        // wrap: on a field of size 5, row 1 and column 5 give index 10, which is row 2, column 0.
        if (r < 0 || c < 0 || r >= blueprint.Size() || c >= blueprint.Size() ||
            blueprint.Role(r * blueprint.Size() + c) != CellRole::Free) {
            return false;
        }
    }
    return true;
}

}  // namespace

LevelMaker::LevelMaker(Difficulty diff, std::uint64_t seed, ProbeLimits limits)
    : diff_(diff), seed_(seed), limits_(limits) {}

MadeLevel LevelMaker::Make(const LayoutPlan& plan, std::uint64_t stream) const {
    // The call's random choices come from this one local generator, which runs on through all
    // attempts. One draw more or less therefore changes every later attempt, and with it the level
    // a given seed and stream produce.
    Random random(MixSeed(seed_, stream));
    std::array<std::uint64_t, kVerdictCount> verdicts{};
    for (std::uint64_t attempt = 0; attempt < kMaxAttempts; ++attempt) {
        Blueprint blueprint(diff_);
        PathLayer(blueprint, random, plan).Lay();
        if (!MeetsPackRules(blueprint)) {
            continue;
        }
        LevelProbe probe = ProbeLevel(blueprint.Text(), diff_, limits_);
        // Counts probes rather than attempts. A layout that has several solutions, still has them
        // after one repair and is unique after the second adds two to SeveralSolutions and one to
        // Unique; a layout that failed the pack rules adds nothing.
        ++verdicts[static_cast<std::size_t>(probe.verdict)];
        for (std::int32_t repair = 0;
             repair < plan.repairs && probe.verdict == Verdict::SeveralSolutions; ++repair) {
            // When no repair can be made, the verdict stays SeveralSolutions and the test after
            // the loop drops the attempt.
            if (!BreakRival(blueprint, RivalOf(blueprint, probe), random, plan)) {
                break;
            }
            probe = ProbeLevel(blueprint.Text(), diff_, limits_);
            ++verdicts[static_cast<std::size_t>(probe.verdict)];
        }
        if (probe.verdict != Verdict::Unique) {
            continue;
        }
        // A Unique verdict means the probe ran to its end, so the field and options that FactsOf
        // dereferences are set.
        LevelFacts facts = FactsOf(blueprint, probe);
        // A fair puzzle never asks the player to guess, and a level is a field to fill.
        if (facts.needsGuessing || facts.Coverage() < kMinCoverage) {
            // The probe was already counted as Unique, so it is moved to its final verdict instead
            // of being counted twice. NeedsGuessing wins when both reasons apply.
            --verdicts[static_cast<std::size_t>(Verdict::Unique)];
            ++verdicts[static_cast<std::size_t>(facts.needsGuessing ? Verdict::NeedsGuessing
                                                                    : Verdict::TooSparse)];
            continue;
        }
        MadeLevel level = Accept(blueprint, probe, std::move(facts), false);
        level.verdicts = verdicts;
        return level;
    }
    throw std::runtime_error("no level of " + std::string(DifficultyName(diff_)) + " after " +
                             std::to_string(kMaxAttempts) + " attempts");
}

MadeLevel LevelMaker::MakeTutorial(std::uint64_t stream) const {
    Random random(MixSeed(seed_, stream));
    std::array<std::uint64_t, kVerdictCount> verdicts{};
    for (std::uint64_t attempt = 0; attempt < kMaxAttempts; ++attempt) {
        Blueprint blueprint(diff_);
        std::vector<std::int32_t> lengths{2, 3, 4};
        random.Shuffle(lengths);
        for (const std::int32_t length : lengths) {
            const std::int32_t from = random.Between(0, blueprint.CellCount() - 1);
            const bool across = random.Chance(0.5);
            const std::int32_t dr = across ? 0 : 1;
            const std::int32_t dc = across ? 1 : 0;
            // Each length gets one random position. If it does not fit it is skipped, and the path
            // count below then drops the whole attempt.
            if (!StraightPathFits(blueprint, from, dr, dc, length)) {
                continue;
            }
            std::vector<std::int32_t> cells;
            cells.reserve(static_cast<std::size_t>(length));
            for (std::int32_t i = 0; i < length; ++i) {
                // The index step is 1 across and Size() down: on a field of size 5, three cells
                // down from 7 are 7, 12 and 17.
                cells.push_back(from + (dr * blueprint.Size() + dc) * i);
            }
            // The order of the cells decides which end carries the number, so either end can be
            // the start.
            if (random.Chance(0.5)) {
                std::reverse(cells.begin(), cells.end());
            }
            blueprint.AddPath(std::move(cells));
        }
        if (blueprint.Paths().size() != lengths.size()) {
            continue;
        }
        const LevelProbe probe = ProbeLevel(blueprint.Text(), diff_, limits_);
        ++verdicts[static_cast<std::size_t>(probe.verdict)];
        // One way for each number, before the pruning as well as after it.
        const bool singleWays =
            probe.candidatesFound == lengths.size() && probe.options &&
            std::all_of(probe.options->begin(), probe.options->end(),
                        [](const StartPoint& s) { return s.Paths.size() == 1; });
        if (probe.verdict == Verdict::Unique && singleWays) {
            // Neither coverage nor guessing is tested here: the paths cover 2 + 3 + 4 = 9 cells,
            // which is 0.36 of a 5x5 field and below kMinCoverage.
            MadeLevel level = Accept(blueprint, probe, FactsOf(blueprint, probe), true);
            level.verdicts = verdicts;
            return level;
        }
    }
    throw std::runtime_error("no tutorial level after " + std::to_string(kMaxAttempts) +
                             " attempts");
}

// Expects a probe with the verdict Unique that was made from this blueprint as it now stands. A
// mismatch throws instead of dropping the attempt, so it ends Make or MakeTutorial as well.
MadeLevel LevelMaker::Accept(const Blueprint& blueprint, const LevelProbe& probe, LevelFacts facts,
                             bool tutorial) const {
    MadeLevel level;
    level.diff = diff_;
    level.text = blueprint.Text();
    level.facts = std::move(facts);
    // The bounded search stands in for the game's; the game's own has the last word.
    const GameRun run = RunAsTheGame(level.text, diff_);
    // The order matters: front() is only valid once the size is known to be 1. RunAsTheGame
    // returns each solution sorted, hence the sorted laid paths on the other side.
    const bool agrees =
        run.readable && run.solutions.size() == 1 &&
        run.solutions.front() == Sorted(blueprint.Paths()) &&
        // The game's search cuts off dead branches: never more work than the bounded one.
        run.stats.candidatesTried <= probe.search.candidatesTried &&
        run.stats.pathsPlaced <= probe.search.pathsPlaced &&
        (!tutorial || std::all_of(run.candidatesPerNumber.begin(), run.candidatesPerNumber.end(),
                                  [](std::size_t n) { return n == 1; }));
    if (!agrees) {
        throw std::logic_error("the game's search disagrees with the generator on this " +
                               std::string(DifficultyName(diff_)) + " level:\n" + level.text);
    }
    return level;
}

}  // namespace corvela::generator
