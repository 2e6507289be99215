/*
 * Judges a level text in stages, each of which bounds the work of the next: read it, count the
 * walks, build the candidates, then search. The first limit passed ends the probe with its
 * verdict, and whatever was not reached keeps its default. In particular, field and options are
 * null until the candidates have been built.
 */
#include "LevelProbe.h"

#include <variant>

#include "model/LevelReader.h"

namespace corvela::generator {

namespace {

// Counts walks by depth-first recursion without storing them. The visited cells are one bit each
// in a 64-bit mask, so a field can have at most 64 cells, which an 8x8 field uses up.
class WalkCounter {
  public:
    WalkCounter(const Field& field, std::uint64_t cap) : field_(field), cap_(cap) {}

    void CountFrom(const StartPoint& start) {
        const std::uint64_t visited = std::uint64_t{1} << field_.IndexOf(start.LocPoint);
        Extend(start.LocPoint, std::nullopt, 1, start.Value, visited);
    }

    WalkCount Count() const { return count_; }

  private:
    void Extend(const Point& last, const std::optional<Point>& last2, std::int32_t length,
                std::int32_t value, std::uint64_t visited) {
        // Tested on entry only: callers already in their loop still count their remaining
        // neighbours, so steps can end slightly above the cap. Once it is reached, the candidate
        // count is incomplete.
        if (count_.steps >= cap_) {
            return;
        }
        // `length` includes the start cell. For value 4, lengths 1 and 2 still need a middle cell,
        // and at length 3 the next step must land on an end, which makes four cells. For value 2
        // the first step is already the last.
        const bool needsMiddle = length < value - 1;
        for (const Point& step : kNeighbourSteps) {
            const Point next(last.X + step.X, last.Y + step.Y);
            if (!StartPoint::IsBridgeValid(last, last2, next, field_) || !field_.Contains(next)) {
                continue;
            }
            const CellModel& cell = field_.Cell(next);
            const std::uint64_t bit = std::uint64_t{1} << field_.IndexOf(next);
            // Bridges get a visited bit like other cells, so one walk cannot cross the same bridge
            // twice.
            if ((needsMiddle ? cell.Value != 0 : !cell.IsEnd) || (visited & bit) != 0) {
                continue;
            }
            ++count_.steps;
            if (needsMiddle) {
                Extend(next, last, length + 1, value, visited | bit);
            } else {
                ++count_.candidates;
            }
        }
    }

    const Field& field_;
    std::uint64_t cap_;
    WalkCount count_;
};

}  // namespace

const char* Describe(Verdict verdict) {
    switch (verdict) {
        case Verdict::Unique:
            return "unique";
        case Verdict::Unreadable:
            return "unreadable";
        case Verdict::TooManyWalks:
            return "too many walks to enumerate";
        case Verdict::TooManyCandidates:
            return "too many candidates";
        case Verdict::NoSolution:
            return "no solution";
        case Verdict::SeveralSolutions:
            return "several solutions";
        case Verdict::SearchTooLong:
            return "search too long";
        case Verdict::NeedsGuessing:
            return "needs guessing";
        case Verdict::TooSparse:
            return "too sparse";
    }
    return "unknown";
}

WalkCount CountWalks(const Field& field, const PathOptionList& options, std::uint64_t cap) {
    WalkCounter counter(field, cap);
    for (const StartPoint& start : options) {
        counter.CountFrom(start);
    }
    return counter.Count();
}

// `choice[i]` is an index into the paths of start point i, so it is valid only with the options
// the search ran on, in the same order.
std::vector<std::vector<std::int32_t>> SolutionCells(const LevelProbe& probe,
                                                     const std::vector<std::size_t>& choice) {
    std::vector<std::vector<std::int32_t>> paths;
    for (std::size_t i = 0; i < choice.size(); ++i) {
        const Path& path = *(*probe.options)[i].Paths[choice[i]];
        std::vector<std::int32_t> cells{
            static_cast<std::int32_t>(probe.field->IndexOf(path.startPoint))};
        for (const Point& p : path.midPoints) {
            cells.push_back(static_cast<std::int32_t>(probe.field->IndexOf(p)));
        }
        paths.push_back(std::move(cells));
    }
    return paths;
}

LevelProbe ProbeLevel(const std::string& text, Difficulty diff, const ProbeLimits& limits) {
    LevelProbe probe;
    LevelReadResult read = ReadLevel(text, diff, "generated level");
    if (!std::holds_alternative<Level>(read)) {
        return probe;
    }
    Level level = std::get<Level>(std::move(read));
    // The cap is one above the limit, so a full count can be told from one that was stopped: with
    // a limit of 200000, exactly 200000 steps is complete and passes, while 200001 is too many.
    const WalkCount walks = CountWalks(level.field, level.PathOptions, limits.walkSteps + 1);
    probe.walkSteps = walks.steps;
    probe.candidatesFound = static_cast<std::size_t>(walks.candidates);
    if (probe.walkSteps > limits.walkSteps) {
        probe.verdict = Verdict::TooManyWalks;
        return probe;
    }
    auto options = std::make_shared<PathOptionList>(std::move(level.PathOptions));
    // Has to run before level.field is moved into the probe below.
    FillPathOptions(level.field, *options);
    for (const StartPoint& start : *options) {
        probe.candidates += start.Paths.size();
    }
    probe.field = std::make_shared<const Field>(std::move(level.field));
    probe.options = options;
    if (probe.candidates > limits.candidates) {
        probe.verdict = Verdict::TooManyCandidates;
        return probe;
    }
    // Two solutions are enough to rule out uniqueness, so the search stops there.
    probe.search = SearchBounded(*probe.field, *probe.options, 2, limits.searchBudget);
    // Finding the second solution also sets cutShort, so the solution count is tested first. A
    // search cut short with one solution found proves nothing about a second, and so it is not
    // Unique.
    if (probe.search.solutions >= 2) {
        probe.verdict = Verdict::SeveralSolutions;
    } else if (probe.search.cutShort) {
        probe.verdict = Verdict::SearchTooLong;
    } else {
        probe.verdict = probe.search.solutions == 0 ? Verdict::NoSolution : Verdict::Unique;
    }
    return probe;
}

}  // namespace corvela::generator
