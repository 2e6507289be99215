/*
 * Builds the Markdown report as one string from the finished level sets, their timings and the
 * figures of the run. RenderReport first goes through all the sets for totals, then writes fixed
 * prose with the figures set into it, a summary table with a row per difficulty, and a section for
 * each difficulty. The helpers format single cells or append whole tables to the same stream. Sets
 * and timings are matched by position, and the levels of a set are expected in the order they are
 * numbered.
 */
#include "Report.h"

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <sstream>

#include "LayoutPlan.h"
#include "ProgressBar.h"

namespace corvela::generator {

namespace {

// Works on a copy, so sorting leaves the caller's order alone. An even count gives the upper of
// the two middle values, 3 for {1, 2, 3, 4}, and an empty list gives zero.
template <class T>
T Median(std::vector<T> values) {
    if (values.empty()) {
        return T{};
    }
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// `format` is a single printf conversion used three times and has to match T, such as %d for
// std::int32_t or %zu for std::size_t. With "%d" the values 6, 3 and 4 give "3 / 4 / 6". The empty
// case returns early because there would be no smallest or largest element to read.
template <class T>
std::string Spread(const std::vector<T>& values, const char* format) {
    if (values.empty()) {
        return "–";
    }
    const auto [lo, hi] = std::minmax_element(values.begin(), values.end());
    char text[96];
    const std::string f = std::string(format) + " / " + format + " / " + format;
    std::snprintf(text, sizeof text, f.c_str(), *lo, Median(values), *hi);
    return text;
}

std::string Fixed(double value, int decimals) {
    char text[32];
    // The * takes the number of decimals from the argument before the value.
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// 1,100 rather than 1100.
std::string Grouped(std::uint64_t value) {
    std::string digits = std::to_string(value);
    // Commas go in from the right, so the positions still to come do not shift: 1234567 becomes
    // 1234,567 and then 1,234,567.
    for (std::size_t at = digits.size(); at > 3; at -= 3) {
        digits.insert(at - 3, ",");
    }
    return digits;
}

// Rounds to a whole percentage, so a share of 0.996 already reads 100%.
std::string Percent(double share) {
    return Fixed(100.0 * share, 0) + "%";
}

std::string Lengths(const std::vector<std::int32_t>& lengths) {
    std::string text;
    for (const std::int32_t length : lengths) {
        text += (text.empty() ? "" : " ") + std::to_string(length);
    }
    return text;
}

// "9 · 1 · 5 · 0 · 0": the deductions of rules 1 to 5.
std::string Deductions(const LevelFacts& facts) {
    std::string text;
    for (const std::uint32_t count : facts.deductions) {
        text += (text.empty() ? "" : " · ") + std::to_string(count);
    }
    return text;
}

// The person's side of a difficulty: its grades fifth by fifth, the rules its levels need
// and how much of their fields they fill.
void PersonDetails(std::ostringstream& out, const LevelSet& set) {
    const std::size_t n = set.levels.size();
    out << "| fifth | levels | grade min / median / max | deepest rule 1 · 2 · 3 · 4 · 5 | "
           "covered min / median |\n"
        << "|---:|---|---|---|---|\n";
    for (std::size_t fifth = 0; fifth < 5; ++fifth) {
        // Multiplying before dividing spreads the remainder over the fifths: 12 levels split at 0,
        // 2, 4, 7, 9 and 12. The bounds meet, so every level falls in exactly one fifth.
        const std::size_t from = fifth * n / 5;
        const std::size_t to = (fifth + 1) * n / 5;
        // With fewer than five levels some fifths are empty and get no row. Three levels fill
        // fifths 2, 4 and 5.
        if (from >= to) {
            continue;
        }
        std::vector<double> grades;
        std::vector<double> covered;
        std::array<std::size_t, kPersonRuleCount + 1> deepest{};
        for (std::size_t i = from; i < to; ++i) {
            const LevelFacts& f = set.levels[i].facts;
            grades.push_back(f.grade);
            covered.push_back(100.0 * f.Coverage());
            // Slot 0 collects levels with no deepest rule and is not printed. The limit of 5 has
            // to stay within the array, so it must follow kPersonRuleCount if that changes, as
            // must the heading above, which names five rules.
            ++deepest[static_cast<std::size_t>(std::clamp(f.deepestRule, 0, 5))];
        }
        std::string rules;
        for (std::size_t r = 1; r <= kPersonRuleCount; ++r) {
            rules += (rules.empty() ? "" : " · ") + std::to_string(deepest[r]);
        }
        // The fifth holds at least one level at this point, so the iterator can be read.
        const auto low = *std::min_element(covered.begin(), covered.end());
        out << "| " << fifth + 1 << " | " << from + 1 << "–" << to << " | "
            << Spread(grades, "%.0f") << " | " << rules << " | " << Fixed(low, 0) << "% / "
            << Fixed(Median(covered), 0) << "% |\n";
    }
}

// One sentence on what is special to the pack. For other packs the result is empty, and
// RenderReport then leaves the paragraph out.
std::string PackDetails(const LevelSet& set) {
    if (IsBridges(set.diff)) {
        std::int32_t bridges = 0;
        std::int32_t twice = 0;
        std::vector<std::int32_t> perLevel;
        for (const MadeLevel& level : set.levels) {
            bridges += level.facts.bridges;
            twice += level.facts.bridgesCrossedTwice;
            perLevel.push_back(level.facts.bridges);
        }
        // Completes the sentence: 38 of 40 adds that the others are crossed once, while 40 of 40
        // just ends with the full stop.
        const std::string once = twice < bridges ? ", the others once." : ".";
        return "Bridges per level (min / median / max): " + Spread(perLevel, "%d") + "; " +
               std::to_string(twice) + " of " + std::to_string(bridges) +
               " bridges are crossed both ways" + once;
    }
    if (IsGreedy(set.diff)) {
        std::size_t shared = 0;
        std::size_t wide = 0;
        for (const MadeLevel& level : set.levels) {
            // The comparison adds 1 when it holds, so this counts levels, not endpoints.
            shared += level.facts.sharedEndpoints > 0;
            wide += level.facts.widestEndpoint >= 3;
        }
        return std::to_string(shared) + " of " + std::to_string(set.levels.size()) +
               " levels have an endpoint that takes two paths or more; " + std::to_string(wide) +
               " have one that takes three or four.";
    }
    return "";
}

// Writes nine cells, which must keep the order of the heading in RenderReport.
void SummaryRow(std::ostringstream& out, const LevelSet& set, const std::vector<double>& times) {
    std::vector<std::int32_t> pairs;
    std::vector<std::int32_t> lengths;
    std::vector<double> covered;
    std::vector<std::size_t> candidates;
    // The type is chosen for %llu in Spread; std::uint64_t is unsigned long on some platforms and
    // would not match it.
    std::vector<unsigned long long> nodes;
    std::vector<double> grades;
    for (const MadeLevel& level : set.levels) {
        pairs.push_back(level.facts.pairs);
        // Lengths of all levels go into one list, so the median is over paths, and a level with
        // nine paths counts nine times.
        lengths.insert(lengths.end(), level.facts.pathLengths.begin(),
                       level.facts.pathLengths.end());
        covered.push_back(100.0 * level.facts.Coverage());
        candidates.push_back(level.facts.candidatesFound);
        nodes.push_back(level.facts.pathsPlaced);
        // Kept in level order, because the row shows the grades of the first and last level rather
        // than the lowest and highest.
        grades.push_back(level.facts.grade);
    }
    const double worst = times.empty() ? 0 : *std::max_element(times.begin(), times.end());
    out << "| " << DifficultyName(set.diff) << " | " << set.levels.size() << " | "
        << Spread(pairs, "%d") << " | " << Spread(lengths, "%d") << " | "
        << Spread(covered, "%.0f%%") << " | " << Spread(candidates, "%zu") << " | "
        << Spread(nodes, "%llu") << " | " << Fixed(Median(times), 3) << " / " << Fixed(worst, 3)
        << " | " << Fixed(grades.empty() ? 0 : grades.front(), 0) << " – "
        << Fixed(grades.empty() ? 0 : grades.back(), 0) << " |\n";
}

void LevelRows(std::ostringstream& out, const LevelSet& set, const std::vector<double>& times) {
    out << "| level | pairs | path lengths | covered | candidates | searched | nodes | time (ms) | "
           "deductions by rule | deepest | grade |\n"
        << "|---:|---:|---|---:|---:|---:|---:|---:|---|---:|---:|\n";
    const std::size_t n = set.levels.size();
    std::vector<std::size_t> shown;
    // For 100 levels this picks levels 1 to 3, 50 to 52 and 98 to 100. In a small set the picks
    // overlap, and n - 3 or n / 2 - 1 can wrap round to a huge number; the test below drops
    // repeats and everything from n up.
    for (const std::size_t i : {std::size_t{0}, std::size_t{1}, std::size_t{2}, n / 2 - 1, n / 2,
                                n / 2 + 1, n - 3, n - 2, n - 1}) {
        if (i < n && std::find(shown.begin(), shown.end(), i) == shown.end()) {
            shown.push_back(i);
        }
    }
    std::sort(shown.begin(), shown.end());
    for (const std::size_t i : shown) {
        // A level without a timing shows 0.000 instead of reading past the end of `times`.
        const LevelFacts& f = set.levels[i].facts;
        out << "| " << i + 1 << " | " << f.pairs << " | " << Lengths(f.pathLengths) << " | "
            << Percent(f.Coverage()) << " | " << f.candidatesFound << " | " << f.candidates << " | "
            << f.pathsPlaced << " | " << Fixed(i < times.size() ? times[i] : 0, 3) << " | "
            << Deductions(f) << " | " << f.deepestRule << " | " << Fixed(f.grade, 0) << " |\n";
    }
}

}  // namespace

// timesMs needs an entry for every set, in the same order. An entry may hold fewer times than the
// set has levels, since each is read by its own size.
std::string RenderReport(const std::vector<LevelSet>& sets,
                         const std::vector<std::vector<double>>& timesMs,
                         const GenerationFigures& figures) {
    std::vector<double> all;
    std::string slowest;
    // Starting below zero lets a time of 0 count as the first worst. The strict comparison keeps
    // the earliest level when times are equal.
    double worst = -1;
    std::size_t levels = 0;
    std::array<std::uint64_t, kVerdictCount> verdicts{};
    for (std::size_t s = 0; s < sets.size(); ++s) {
        levels += sets[s].levels.size();
        for (std::size_t i = 0; i < timesMs[s].size(); ++i) {
            all.push_back(timesMs[s][i]);
            if (timesMs[s][i] > worst) {
                worst = timesMs[s][i];
                slowest =
                    std::string(DifficultyName(sets[s].diff)) + " level " + std::to_string(i + 1);
            }
        }
        for (const MadeLevel& level : sets[s].levels) {
            // Each level brings its own tally of search outcomes, indexed by verdict; adding them
            // slot by slot gives the totals for the run.
            for (std::size_t v = 0; v < kVerdictCount; ++v) {
                verdicts[v] += level.verdicts[v];
            }
        }
    }
    // The 0.0 makes the sum a double; a plain 0 would cut every partial sum to a whole number.
    const double total = std::accumulate(all.begin(), all.end(), 0.0);

    std::ostringstream out;
    // Apart from the level count and the seed, this introduction is fixed text, so the paths and
    // tool names in it have to be kept up by hand.
    out << "# The shipped levels\n\n"
        << "Every file under `assets/Levels/` is written by `corvela-generate` "
           "(`tools/generator/`), and so is this report. From the repository root, after a "
           "Release build:\n\n"
        << "    <build>/tools/generator/corvela-generate\n\n"
        << "rewrites all " << Grouped(levels)
        << " levels and this page; `--help` lists the options. The level files are the same on "
           "every run and with any number of threads (seed "
        << figures.seed
        << "); only the times below vary. `level_set_tests` (`tests/assets/`) "
           "checks every shipped file; `level_set_benchmark` and `generator_benchmark` "
           "(`bench/levels/`) time the full search of the set and its generation.\n\n";

    // Steps 1 and 3 retell PathLayer::Lay and BreakRival in words. Only the limits and the
    // coverage come from values, so a change to the order of laying or to the kinds of move needs
    // an edit here too.
    out << "## How a level is made\n\n"
        << "1. Random paths of the pack's rules are laid on an empty field: in Bridges first "
           "two paths across each bridge (one each way), in Greedy first endpoints that several "
           "paths leave from, then ordinary paths until the plan's share of the field is covered, "
           "then path ends are stretched into the cells left over. One end of each path becomes "
           "its start number (the path's length in cells), the other its endpoint.\n"
        << "2. The level text is read, its candidates built and its search run by the game's own "
           "code. The search used here follows the game's step for step but stops at a second "
           "solution or after a budget of candidate tests.\n"
        << "3. While a rival solution exists, the layout is mended so that the rival no longer "
           "fits while the laid paths still do: a path end moves onto a cell only the rival uses, "
           "a new path takes such a cell, or a path the rival routes differently is stretched, "
           "turned round or cut in two.\n"
        << "4. A level is kept once the game's full search finds exactly the laid paths and "
           "nothing else, within limits that keep the hint button prompt: at most "
        << Grouped(figures.limits.walkSteps) << " enumeration steps, "
        << Grouped(figures.limits.candidates) << " candidates and "
        << Grouped(figures.limits.searchBudget)
        << " candidate tests. The game's own search then runs once more to the end and must "
           "agree, count for count.\n"
        << "5. It must also be fair and full: the person's solver (below) finishes it without "
           "guessing, and its paths cover at least "
        << Fixed(100 * kMinCoverage, 0)
        << "% of the field. Every bridge is crossed both ways; every Greedy level has an "
           "endpoint that takes several paths, and more of them as the difficulty climbs.\n"
        << "6. Each difficulty climbs from a full field of short paths that a person solves "
           "by the first rules to long paths that need the deeper ones. For each level several "
           "layouts are made, from the plan of its place in the difficulty and of its "
           "neighbours, until one comes close to the grade that place should have; the levels "
           "are then ordered by grade. No level of a 6×6, 7×7 or 8×8 difficulty is graded "
           "below the level a third of the way through the size below, and the last quarter "
           "of every 8×8 difficulty looks for levels that need a trial. Level 1 of Classic5, "
           "the tutorial, has three straight paths of 2, 3 and 4 cells, each number with a "
           "single candidate.\n\n"
        << "## The person's grade\n\n"
        << "`corvela-levels grade` and the generator share one solver (`src/model/"
           "PersonSolver.h`) that solves a level only by deductions a person makes, from every "
           "candidate the enumeration finds. Its rules, each tried only when every shallower "
           "one is stuck:\n\n"
        << "1. single way: a number with one candidate left is drawn, and the ways of other "
           "numbers that cross it are struck;\n"
        << "2. lone reach: when every endpoint must be used, an endpoint that only one number "
           "can still reach takes that number's candidates that end there;\n"
        << "3. shared cells: cells every candidate of a number passes are that number's, so "
           "other numbers' candidates through them are struck (a bridge keeps its two "
           "directions, a Greedy endpoint its capacity);\n"
        << "4. no dead end: a candidate that would leave another number without a candidate, "
           "or an endpoint that must be used without a number to reach it, is struck;\n"
        << "5. one trial: a candidate whose drawing leads, by rules 1–4 alone, to a "
           "contradiction is struck.\n\n"
        << "A level that these rules cannot finish needs guessing; no shipped level does. One "
           "deduction is one number drawn (rule 1), one endpoint settled (2), one number "
           "whose shared cells strike other ways (3), one number whose dead ends are struck "
           "(4), one candidate struck by a trial (5). The grade is\n\n"
        << "    grade = n1 + 2·n2 + 3·n3 + 5·n4 + 10·n5 + 5·(deepest rule − 1)\n\n"
        << "with nk the deductions by rule k: every deduction counts by its depth, and the "
           "deepest rule needed adds a step of its own. The candidates, the searched "
           "candidates (what is left after the Classic pruning) and the search nodes (the "
           "paths the game's search places) below measure the game's work, not the "
           "person's.\n\n";

    // The total, median and worst time are taken over the levels of all sets together, so a
    // difficulty with many levels weighs more in the median.
    out << "## The whole set\n\n"
        << "- " << Grouped(levels)
        << " levels, every one with exactly one solution that uses every "
        << "endpoint (in Greedy every endpoint as often as its number says).\n"
        << "- Full enumeration, candidates and search, one level at a time on one core (the best "
           "of three runs): total "
        << Fixed(total, 1) << " ms, median " << Fixed(Median(all), 3) << " ms, worst "
        << Fixed(worst, 3) << " ms (" << slowest << ").\n"
        << "- Generation took " << MinutesAndSeconds(figures.seconds) << " ("
        << Fixed(figures.seconds, 1) << " s) on " << figures.threads
        << " threads. Layouts searched: ";
    std::string counts;
    // Outcomes that never occurred are left out. The cast relies on the verdicts being numbered
    // from 0 to kVerdictCount - 1.
    for (std::size_t v = 0; v < kVerdictCount; ++v) {
        if (verdicts[v] > 0) {
            counts += (counts.empty() ? "" : ", ") + Grouped(verdicts[v]) + " " +
                      Describe(static_cast<Verdict>(v));
        }
    }
    // The blank line before the table is needed, or Markdown would read its first row as part of
    // the paragraph.
    out << counts << ".\n\n"
        << "Each column gives min / median / max over the difficulty; path lengths are over all "
           "its paths; candidates are those found; the time is the full enumeration in "
           "milliseconds (median / worst); the person's grade runs from the first level to the "
           "last.\n\n"
        << "| difficulty | levels | pairs | path length | cells covered | candidates | search "
           "nodes | time (ms) | grade |\n"
        << "|---|---:|---|---|---|---|---|---|---|\n";
    for (std::size_t s = 0; s < sets.size(); ++s) {
        SummaryRow(out, sets[s], timesMs[s]);
    }

    // Sections follow the order of `sets`, the same as the summary rows. The leading line break
    // closes the table above before the next heading.
    for (std::size_t s = 0; s < sets.size(); ++s) {
        out << "\n## " << DifficultyName(sets[s].diff) << "\n\n";
        const std::string details = PackDetails(sets[s]);
        if (!details.empty()) {
            out << details << "\n\n";
        }
        out << "The person's grade by fifth of the difficulty, the deepest rule its levels need "
               "and the share of the field they cover:\n\n";
        PersonDetails(out, sets[s]);
        out << "\nThe first, middle and last levels:\n\n";
        // Gets the times of this set only, so the index of a level within the set is also the
        // index of its time.
        LevelRows(out, sets[s], timesMs[s]);
    }
    return out.str();
}

}  // namespace corvela::generator
