#include "Report.h"

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <sstream>

#include "ProgressBar.h"

namespace corvela::generator {

namespace {

template <class T>
T Median(std::vector<T> values) {
    if (values.empty()) {
        return T{};
    }
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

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
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// 1,100 rather than 1100.
std::string Grouped(std::uint64_t value) {
    std::string digits = std::to_string(value);
    for (std::size_t at = digits.size(); at > 3; at -= 3) {
        digits.insert(at - 3, ",");
    }
    return digits;
}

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
        const std::string once = twice < bridges ? ", the others once." : ".";
        return "Bridges per level (min / median / max): " + Spread(perLevel, "%d") + "; " +
               std::to_string(twice) + " of " + std::to_string(bridges) +
               " bridges are crossed both ways" + once;
    }
    if (IsGreedy(set.diff)) {
        std::size_t shared = 0;
        std::size_t wide = 0;
        for (const MadeLevel& level : set.levels) {
            shared += level.facts.sharedEndpoints > 0;
            wide += level.facts.widestEndpoint >= 3;
        }
        return std::to_string(shared) + " of " + std::to_string(set.levels.size()) +
               " levels have an endpoint that takes two paths or more; " + std::to_string(wide) +
               " have one that takes three or four.";
    }
    return "";
}

void SummaryRow(std::ostringstream& out, const LevelSet& set, const std::vector<double>& times) {
    std::vector<std::int32_t> pairs;
    std::vector<std::int32_t> lengths;
    std::vector<double> covered;
    std::vector<std::size_t> candidates;
    std::vector<unsigned long long> nodes;
    std::vector<double> grades;
    for (const MadeLevel& level : set.levels) {
        pairs.push_back(level.facts.pairs);
        lengths.insert(lengths.end(), level.facts.pathLengths.begin(),
                       level.facts.pathLengths.end());
        covered.push_back(100.0 * level.facts.Coverage());
        candidates.push_back(level.facts.candidatesFound);
        nodes.push_back(level.facts.pathsPlaced);
        grades.push_back(level.facts.grade);
    }
    const double worst = times.empty() ? 0 : *std::max_element(times.begin(), times.end());
    out << "| " << DifficultyName(set.diff) << " | " << set.levels.size() << " | "
        << Spread(pairs, "%d") << " | " << Spread(lengths, "%d") << " | "
        << Spread(covered, "%.0f%%") << " | " << Spread(candidates, "%zu") << " | "
        << Spread(nodes, "%llu") << " | " << Fixed(Median(times), 3) << " / " << Fixed(worst, 3)
        << " | " << Fixed(grades.empty() ? 0 : grades.front(), 1) << " – "
        << Fixed(grades.empty() ? 0 : grades.back(), 1) << " |\n";
}

void LevelRows(std::ostringstream& out, const LevelSet& set, const std::vector<double>& times) {
    out << "| level | pairs | path lengths | covered | candidates | searched | nodes | time (ms) | "
           "grade |\n"
        << "|---:|---:|---|---:|---:|---:|---:|---:|---:|\n";
    const std::size_t n = set.levels.size();
    std::vector<std::size_t> shown;
    for (const std::size_t i : {std::size_t{0}, std::size_t{1}, std::size_t{2}, n / 2 - 1, n / 2,
                                n / 2 + 1, n - 3, n - 2, n - 1}) {
        if (i < n && std::find(shown.begin(), shown.end(), i) == shown.end()) {
            shown.push_back(i);
        }
    }
    std::sort(shown.begin(), shown.end());
    for (const std::size_t i : shown) {
        const LevelFacts& f = set.levels[i].facts;
        out << "| " << i + 1 << " | " << f.pairs << " | " << Lengths(f.pathLengths) << " | "
            << Percent(f.Coverage()) << " | " << f.candidatesFound << " | " << f.candidates << " | "
            << f.pathsPlaced << " | " << Fixed(i < times.size() ? times[i] : 0, 3) << " | "
            << Fixed(f.grade, 1) << " |\n";
    }
}

}  // namespace

std::string RenderReport(const std::vector<LevelSet>& sets,
                         const std::vector<std::vector<double>>& timesMs,
                         const GenerationFigures& figures) {
    std::vector<double> all;
    std::string slowest;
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
            for (std::size_t v = 0; v < kVerdictCount; ++v) {
                verdicts[v] += level.verdicts[v];
            }
        }
    }
    const double total = std::accumulate(all.begin(), all.end(), 0.0);

    std::ostringstream out;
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

    out << "## How a level is made\n\n"
        << "1. Random paths of the pack's rules are laid on an empty field: in Bridges first "
           "two paths across each bridge (one each way), in Greedy first endpoints that several "
           "paths leave from, then ordinary paths until the plan's share of the field is covered, "
           "and late in a difficulty path ends are stretched into the cells left over. One end of "
           "each path becomes its start number (the path's length in cells), the other its "
           "endpoint.\n"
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
        << "5. Each difficulty climbs from three short paths on an open field to many long paths "
           "over nearly all of it. For each level several layouts are made, from the plan of its "
           "place in the difficulty and of its neighbours, until one comes close to the grade "
           "that place should have; the levels are then ordered by grade. Level 1 of Classic5, "
           "the tutorial, has three straight paths of 2, 3 and 4 cells, each number with a "
           "single candidate.\n\n"
        << "The grade is 10·log2(1 + candidates beyond one per number) + 5·log2(1 + search "
           "nodes beyond one per number) + 50 × the share of cells the solution covers: more "
           "ways for each number to go, more dead ends for the search, more field to fill. "
           "Candidates are those the enumeration finds, as the player sees the field; "
           "\"searched\" counts what is left after the Classic pruning; search nodes are the "
           "paths the search places.\n\n";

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
    for (std::size_t v = 0; v < kVerdictCount; ++v) {
        if (verdicts[v] > 0) {
            counts += (counts.empty() ? "" : ", ") + Grouped(verdicts[v]) + " " +
                      Describe(static_cast<Verdict>(v));
        }
    }
    out << counts << ".\n\n"
        << "Each column gives min / median / max over the difficulty; path lengths are over all "
           "its paths; candidates are those found; the time is the full enumeration in "
           "milliseconds (median / worst); the grade runs from the first level to the last.\n\n"
        << "| difficulty | levels | pairs | path length | cells covered | candidates | search "
           "nodes | time (ms) | grade |\n"
        << "|---|---:|---|---|---|---|---|---|---|\n";
    for (std::size_t s = 0; s < sets.size(); ++s) {
        SummaryRow(out, sets[s], timesMs[s]);
    }

    for (std::size_t s = 0; s < sets.size(); ++s) {
        out << "\n## " << DifficultyName(sets[s].diff) << "\n\n";
        const std::string details = PackDetails(sets[s]);
        if (!details.empty()) {
            out << details << "\n\n";
        }
        out << "The first, middle and last levels:\n\n";
        LevelRows(out, sets[s], timesMs[s]);
    }
    return out.str();
}

}  // namespace corvela::generator
