/*
 * Solves a level by deduction the way a person might, and grades it by the rules this took.
 * SolveAsAPerson enumerates every number's candidate paths afresh, reduces them to bit masks and
 * lets a Solver strike or draw them. The Solver tries its rules from the simplest up and returns
 * to the first after each success, until the level is solved, contradictory, stuck or too large.
 * What has been deduced lives in a State, which can be copied for a trial; the work counter and
 * scratch arrays belong to the Solver and are shared by all trials.
 */
#include "model/PersonSolver.h"

#include <algorithm>
#include <atomic>
#include <limits>

#include "model/CandidateWalk.h"

namespace corvela {

namespace {

// Negative, so it can never equal the index of a candidate, a cell or a number.
constexpr std::int32_t kUndecided = -1;

// The cells a candidate takes, start and endpoint left out: numbers and endpoints are never
// passed through, and endpoints are shared by capacity, not by cell. A bridge is two
// cells in one: its across half is bit `cell`, its along half bit 64 + `cell`.
struct Cells {
    std::uint64_t low = 0;
    std::uint64_t high = 0;

    // The halves are compared separately, so a path across a bridge and one along it do not meet,
    // while two paths over it in the same direction do.
    bool Meets(const Cells& other) const {
        return (low & other.low) != 0 || (high & other.high) != 0;
    }
    bool Empty() const { return low == 0 && high == 0; }
};

struct Candidate {
    Cells cells;
    std::int32_t end = 0;  // cell index of the endpoint
    // Position in the solver's row-major list of numbers, not the value written in the cell.
    std::int32_t number = 0;
};

// What the person has worked out so far: the ways still open and the paths drawn.
struct State {
    std::vector<std::uint8_t> alive;       // per candidate
    std::vector<std::int32_t> aliveCount;  // per number
    std::vector<std::int32_t> chosen;      // per number, kUndecided until drawn
    std::vector<std::int32_t> endUsed;     // per cell: drawn paths ending there
    std::int32_t undecided = 0;
};

// Holds the candidates, which stay fixed, and applies the rules to a State passed in by the
// caller. The rules only ever strike ways or draw them, never reopen one, so each success brings
// the solve closer to an end.
class Solver {
  public:
    Solver(std::vector<Candidate> candidates, std::size_t numbers, std::vector<std::int32_t> caps,
           bool mustUseAll, std::int32_t deepestRule, std::uint64_t maxWork)
        : deepestRule_(deepestRule),
          maxWork_(maxWork),
          candidates_(std::move(candidates)),
          byNumber_(numbers),
          caps_(std::move(caps)),
          mustUseAll_(mustUseAll) {
        // Candidates are filed in ascending index, so each number's ways are always tried in the
        // order in which they were enumerated.
        for (std::size_t c = 0; c < candidates_.size(); ++c) {
            byNumber_[Index(candidates_[c].number)].push_back(static_cast<std::int32_t>(c));
        }
        for (std::size_t cell = 0; cell < caps_.size(); ++cell) {
            if (caps_[cell] > 0) {
                endpoints_.push_back(static_cast<std::int32_t>(cell));
            }
        }
        stamp_.assign(caps_.size(), kUndecided);
        reach_.assign(caps_.size(), 0);
    }

    // Everything is open at first. A number without any candidate starts with a count of 0, which
    // Broken reports before a rule is applied.
    State Start() const {
        State state;
        state.alive.assign(candidates_.size(), 1);
        state.chosen.assign(byNumber_.size(), kUndecided);
        state.endUsed.assign(caps_.size(), 0);
        state.undecided = static_cast<std::int32_t>(byNumber_.size());
        for (const auto& list : byNumber_) {
            state.aliveCount.push_back(static_cast<std::int32_t>(list.size()));
        }
        return state;
    }

    void Run(State& state, PersonSolve& out) {
        while (true) {
            if (work_ > maxWork_) {
                out.tooLarge = true;
                return;
            }
            // Comes before the test for solved: with all numbers drawn, an endpoint that had to be
            // filled and is not still makes the level unsolvable.
            if (Broken(state)) {
                out.noSolution = true;
                return;
            }
            if (state.undecided == 0) {
                out.solved = true;
                return;
            }
            bool progressed = false;
            // Begins again at rule 1 after every success, so a harder rule is credited only where
            // all easier ones found nothing. This is what gives the grade its meaning.
            for (std::int32_t rule = 1; rule <= deepestRule_; ++rule) {
                const std::uint32_t made = Apply(rule, state);
                if (made > 0) {
                    out.deductions[Index(rule - 1)] += made;
                    out.deepestRule = std::max(out.deepestRule, rule);
                    progressed = true;
                    break;
                }
            }
            if (!progressed) {
                out.needsGuessing = true;
                return;
            }
        }
    }

    std::int32_t Chosen(const State& state, std::size_t number) const {
        return state.chosen[number];
    }

  private:
    static std::size_t Index(std::int32_t i) { return static_cast<std::size_t>(i); }

    // Returns how many deductions the rule made. A rule must return 0 when it changed nothing, or
    // Run and Contradicts would repeat it for ever.
    std::uint32_t Apply(std::int32_t rule, State& state) {
        switch (rule) {
            case 1:
                return DrawSingleWays(state);
            case 2:
                return SettleLoneReaches(state);
            case 3:
                return StrikeSharedCells(state);
            case 4:
                return StrikeDeadEnds(state);
            default:
                return TryOnce(state);
        }
    }

    void Strike(State& state, std::int32_t c) const {
        // The test makes a second strike harmless, so aliveCount stays equal to the number of ways
        // still marked alive.
        if (state.alive[Index(c)] != 0) {
            state.alive[Index(c)] = 0;
            --state.aliveCount[Index(candidates_[Index(c)].number)];
        }
    }

    bool Decided(const State& state, std::size_t number) const {
        return state.chosen[number] != kUndecided;
    }

    // Expects an undecided number and one of its open ways. The drawn way itself stays alive;
    // every other way of this number is struck, and then the ways of undecided numbers that can no
    // longer stand beside it.
    void Draw(State& state, std::size_t number, std::int32_t c) const {
        const Candidate& drawn = candidates_[Index(c)];
        for (const std::int32_t other : byNumber_[number]) {
            if (other != c) {
                Strike(state, other);
            }
        }
        state.chosen[number] = c;
        --state.undecided;
        const std::size_t end = Index(drawn.end);
        ++state.endUsed[end];
        // Counts the path just drawn. With a capacity of 2 and one earlier path, endUsed is now 2,
        // so every other number loses its ways to this endpoint.
        const bool full = state.endUsed[end] >= caps_[end];
        for (std::size_t n = 0; n < byNumber_.size(); ++n) {
            if (Decided(state, n)) {
                continue;
            }
            for (const std::int32_t d : byNumber_[n]) {
                const Candidate& way = candidates_[Index(d)];
                if (state.alive[Index(d)] != 0 &&
                    (way.cells.Meets(drawn.cells) || (full && way.end == drawn.end))) {
                    Strike(state, d);
                }
            }
        }
    }

    // No way left for a number, or an endpoint that must be used and that too few numbers
    // can still reach.
    bool Broken(const State& state) {
        for (std::size_t n = 0; n < byNumber_.size(); ++n) {
            if (!Decided(state, n) && state.aliveCount[n] == 0) {
                return true;
            }
        }
        // When the endpoints have more room than there are numbers, some of it may stay empty, so
        // an endpoint out of reach proves nothing.
        if (!mustUseAll_) {
            return false;
        }
        CountReaches(state, nullptr, -1);
        for (const std::int32_t e : endpoints_) {
            // With a capacity of 3, one path drawn and one number still able to come, 2 places are
            // open for 1 number and the level is broken.
            if (caps_[Index(e)] - state.endUsed[Index(e)] > reach_[Index(e)]) {
                return true;
            }
        }
        return false;
    }

    // reach_[e]: undecided numbers other than `skip` with an open way to e that fits
    // `beside` (when given).
    void CountReaches(const State& state, const Candidate* beside, std::int32_t skip) {
        std::fill(reach_.begin(), reach_.end(), 0);
        for (std::size_t n = 0; n < byNumber_.size(); ++n) {
            if (Decided(state, n) || static_cast<std::int32_t>(n) == skip) {
                continue;
            }
            for (const std::int32_t d : byNumber_[n]) {
                const Candidate& way = candidates_[Index(d)];
                if (state.alive[Index(d)] == 0 || (beside && !Fits(state, *beside, way))) {
                    continue;
                }
                // The stamp records the last number counted for an endpoint, so a number with
                // three ways to it still counts once.
                if (stamp_[Index(way.end)] != static_cast<std::int32_t>(n)) {
                    stamp_[Index(way.end)] = static_cast<std::int32_t>(n);
                    ++reach_[Index(way.end)];
                }
            }
            // Cleared after each number, because the arrays outlive the call: a stamp left over
            // from an earlier count would make the same number look counted already.
            for (const std::int32_t e : endpoints_) {
                stamp_[Index(e)] = kUndecided;
            }
        }
    }

    // Whether `way` may still be drawn once `drawn` is.
    bool Fits(const State& state, const Candidate& drawn, const Candidate& way) {
        // Each comparison costs one unit of work; this is the main measure that maxWork_ limits.
        ++work_;
        if (way.cells.Meets(drawn.cells)) {
            return false;
        }
        // The 1 stands for `drawn`, which is not in endUsed yet. With a capacity of 2 and one path
        // drawn, 1 + 1 is not below 2, so a second newcomer does not fit.
        return way.end != drawn.end || state.endUsed[Index(way.end)] + 1 < caps_[Index(way.end)];
    }

    std::uint32_t DrawSingleWays(State& state) const {
        std::uint32_t drawn = 0;
        for (std::size_t n = 0; n < byNumber_.size(); ++n) {
            // The count is read afresh for each number, so a draw earlier in this pass can leave a
            // later number with one way, which is then drawn as well. A count that fell to 0 is
            // passed over and left for Broken.
            if (Decided(state, n) || state.aliveCount[n] != 1) {
                continue;
            }
            for (const std::int32_t c : byNumber_[n]) {
                if (state.alive[Index(c)] != 0) {
                    Draw(state, n, c);
                    ++drawn;
                    break;
                }
            }
        }
        return drawn;
    }

    // If an endpoint still needs as many paths as there are numbers able to reach it, all of these
    // must end there, so their ways to other endpoints are struck. With 2 places open and only
    // numbers 1 and 4 in reach, both are bound to it.
    std::uint32_t SettleLoneReaches(State& state) {
        if (!mustUseAll_) {
            return 0;
        }
        std::uint32_t settled = 0;
        for (const std::int32_t e : endpoints_) {
            const std::int32_t need = caps_[Index(e)] - state.endUsed[Index(e)];
            if (need <= 0) {
                continue;
            }
            std::vector<std::size_t> reachers;
            for (std::size_t n = 0; n < byNumber_.size(); ++n) {
                if (Decided(state, n)) {
                    continue;
                }
                for (const std::int32_t c : byNumber_[n]) {
                    if (state.alive[Index(c)] != 0 && candidates_[Index(c)].end == e) {
                        reachers.push_back(n);
                        break;
                    }
                }
            }
            // More reachers settle nothing yet, and fewer are a contradiction, which Broken finds.
            if (static_cast<std::int32_t>(reachers.size()) != need) {
                continue;
            }
            bool struck = false;
            for (const std::size_t n : reachers) {
                for (const std::int32_t c : byNumber_[n]) {
                    if (state.alive[Index(c)] != 0 && candidates_[Index(c)].end != e) {
                        Strike(state, c);
                        struck = true;
                    }
                }
            }
            // Counts one deduction per endpoint, however many ways were struck, and none if the
            // reachers had no other ways.
            settled += struck;
        }
        return settled;
    }

    // Works in two parts: cells that all open ways of a number have in common are denied to the
    // others, then endpoints are closed once the numbers sure to end there fill them.
    std::uint32_t StrikeSharedCells(State& state) {
        std::uint32_t made = 0;
        std::vector<std::int32_t> sureEnd(byNumber_.size(), kUndecided);
        for (std::size_t n = 0; n < byNumber_.size(); ++n) {
            // A number without ways has to be skipped: its mask would keep all bits set and strike
            // nearly everything else.
            if (Decided(state, n) || state.aliveCount[n] == 0) {
                continue;
            }
            // All bits set is the neutral start for the AND below. Ways over cells 3, 4, 5 and 4,
            // 5, 6 have the masks 56 and 112, which leave 48, that is cells 4 and 5.
            Cells common{~std::uint64_t{0}, ~std::uint64_t{0}};
            std::int32_t end = kUndecided;
            bool oneEnd = true;
            for (const std::int32_t c : byNumber_[n]) {
                if (state.alive[Index(c)] == 0) {
                    continue;
                }
                const Candidate& way = candidates_[Index(c)];
                common.low &= way.cells.low;
                common.high &= way.cells.high;
                // Once two different ends have been seen this stays false, even if later ways
                // agree with each other.
                oneEnd = oneEnd && (end == kUndecided || end == way.end);
                end = way.end;
            }
            // Stays valid while later turns of this loop strike more ways, since striking can only
            // narrow the ends a number has left.
            sureEnd[n] = oneEnd ? end : kUndecided;
            if (common.Empty()) {
                continue;
            }
            bool struck = false;
            for (std::size_t m = 0; m < byNumber_.size(); ++m) {
                if (m == n || Decided(state, m)) {
                    continue;
                }
                for (const std::int32_t d : byNumber_[m]) {
                    if (state.alive[Index(d)] != 0 && candidates_[Index(d)].cells.Meets(common)) {
                        Strike(state, d);
                        struck = true;
                    }
                }
            }
            made += struck;
        }
        // An endpoint that numbers bound for it fill up is closed to every other number.
        for (const std::int32_t e : endpoints_) {
            // Drawn paths and numbers bound for this endpoint count alike. With a capacity of 2,
            // one path drawn and one number sure to come, it is full for everyone else.
            std::int32_t taken = state.endUsed[Index(e)];
            for (std::size_t n = 0; n < byNumber_.size(); ++n) {
                taken += !Decided(state, n) && sureEnd[n] == e;
            }
            if (taken < caps_[Index(e)]) {
                continue;
            }
            bool struck = false;
            for (std::size_t n = 0; n < byNumber_.size(); ++n) {
                if (Decided(state, n) || sureEnd[n] == e) {
                    continue;
                }
                for (const std::int32_t c : byNumber_[n]) {
                    if (state.alive[Index(c)] != 0 && candidates_[Index(c)].end == e) {
                        Strike(state, c);
                        struck = true;
                    }
                }
            }
            made += struck;
        }
        return made;
    }

    // Looks one step ahead without changing the state: true if drawing `way` would leave another
    // number without a fitting way, or an endpoint that must be filled with too few numbers to
    // fill it.
    bool Strands(const State& state, std::size_t number, const Candidate& way) {
        for (std::size_t m = 0; m < byNumber_.size(); ++m) {
            if (m == number || Decided(state, m)) {
                continue;
            }
            bool open = false;
            for (const std::int32_t d : byNumber_[m]) {
                if (state.alive[Index(d)] != 0 && Fits(state, way, candidates_[Index(d)])) {
                    open = true;
                    break;
                }
            }
            if (!open) {
                return true;
            }
        }
        if (!mustUseAll_) {
            return false;
        }
        // The number itself is skipped, because `way` has used it up; its own contribution is
        // taken off the need below instead.
        CountReaches(state, &way, static_cast<std::int32_t>(number));
        for (const std::int32_t e : endpoints_) {
            const std::int32_t need =
                caps_[Index(e)] - state.endUsed[Index(e)] - (way.end == e ? 1 : 0);
            if (need > reach_[Index(e)]) {
                return true;
            }
        }
        return false;
    }

    std::uint32_t StrikeDeadEnds(State& state) {
        std::uint32_t made = 0;
        // A strike takes effect at once, so later candidates are judged against the ways that
        // remain. Each number counts as one deduction, however many of its ways fall.
        for (std::size_t n = 0; n < byNumber_.size(); ++n) {
            if (Decided(state, n)) {
                continue;
            }
            bool struck = false;
            for (const std::int32_t c : byNumber_[n]) {
                if (state.alive[Index(c)] != 0 && Strands(state, n, candidates_[Index(c)])) {
                    Strike(state, c);
                    struck = true;
                }
            }
            made += struck;
        }
        return made;
    }

    // Rules 1-4 until stuck or done; true when they run into a contradiction.
    bool Contradicts(State& state) {
        while (!Broken(state)) {
            // Broken has just been false, so a trial with nothing left undecided is a full
            // solution and no contradiction.
            if (state.undecided == 0) {
                return false;
            }
            bool progressed = false;
            // The cap of 4 keeps TryOnce out of its own trials, so there is never an assumption
            // made inside another one.
            for (std::int32_t rule = 1; rule <= std::min(4, deepestRule_) && !progressed; ++rule) {
                progressed = Apply(rule, state) > 0;
            }
            if (!progressed) {
                // Being stuck proves nothing about the trial, so its candidate has to stay open.
                return false;
            }
        }
        return true;
    }

    // The most hemmed-in numbers first, as a person would try them.
    std::uint32_t TryOnce(State& state) {
        std::vector<std::size_t> order;
        for (std::size_t n = 0; n < byNumber_.size(); ++n) {
            if (!Decided(state, n)) {
                order.push_back(n);
            }
        }
        // Stable, so numbers with equally many open ways are tried in row-major order and the
        // grade can be reproduced.
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            return state.aliveCount[a] < state.aliveCount[b];
        });
        for (const std::size_t n : order) {
            for (const std::int32_t c : byNumber_[n]) {
                if (state.alive[Index(c)] == 0) {
                    continue;
                }
                if (work_ > maxWork_) {
                    return 0;
                }
                // Charges for copying the state, which grows with the number of candidates.
                work_ += candidates_.size();
                State trial = state;
                Draw(trial, n, c);
                // Only a contradiction is used. A trial that happens to solve the level is thrown
                // away, because reaching a solution does not rule out the other ways.
                if (Contradicts(trial)) {
                    Strike(state, c);
                    // Stops after a single strike, so that Run can go back to the easier rules
                    // with the new knowledge.
                    return 1;
                }
            }
        }
        return 0;
    }

    std::int32_t deepestRule_;
    std::uint64_t maxWork_;
    std::uint64_t work_ = 0;
    std::vector<Candidate> candidates_;
    std::vector<std::vector<std::int32_t>> byNumber_;
    std::vector<std::int32_t> caps_;  // per cell: paths an endpoint takes, 0 elsewhere
    std::vector<std::int32_t> endpoints_;
    bool mustUseAll_;
    std::vector<std::int32_t> stamp_;  // scratch of CountReaches
    std::vector<std::int32_t> reach_;
};

// Reduces a finished path to its masks. It needs at least one mid point, the last of which is
// taken as the endpoint and left out of the cells.
Candidate CandidateOf(const Field& field, const Path& path, std::int32_t number) {
    Candidate candidate;
    candidate.number = number;
    candidate.end = static_cast<std::int32_t>(field.IndexOf(path.midPoints.back()));
    Point previous = path.startPoint;
    for (std::size_t i = 0; i + 1 < path.midPoints.size(); ++i) {
        const Point& p = path.midPoints[i];
        const std::size_t index = field.IndexOf(p);
        // An unchanged Y means that the step onto the bridge changed the row: coming from (1,2), a
        // bridge at (2,2) sets the high bit, while coming from (2,1) it sets the low one.
        const bool along = field.Cell(p).IsBridge && IsBridges(field.Diff()) && p.Y == previous.Y;
        (along ? candidate.cells.high : candidate.cells.low) |= std::uint64_t{1} << index;
        // Has to follow every cell, bridge or not, since the direction is judged from the cell
        // just before.
        previous = p;
    }
    return candidate;
}

}  // namespace

// Numbers outside 1 to 5 give an empty name.
std::string_view PersonRuleName(std::int32_t rule) {
    switch (rule) {
        case 1:
            return "single way";
        case 2:
            return "lone reach";
        case 3:
            return "shared cells";
        case 4:
            return "no dead end";
        case 5:
            return "one trial";
        default:
            return "";
    }
}

double PersonGradeOf(const PersonSolve& solve) {
    // Entry r belongs to rule r + 1, the same shift that Run uses when it counts deductions.
    constexpr std::array<double, kPersonRuleCount> kWeights{1, 2, 3, 5, 10};
    double grade = 0;
    for (std::size_t r = 0; r < kPersonRuleCount; ++r) {
        grade += kWeights[r] * solve.deductions[r];
    }
    // Adds 5 for each level of rule beyond the first. Four single ways and one lone reach give 4 +
    // 2, plus 5 for depth 2, so 11. The max keeps the term from going negative when no rule was
    // applied.
    grade += 5.0 * std::max(0, solve.deepestRule - 1);
    return grade;
}

// Marks cells rather than adding up lengths, so an endpoint or bridge shared by several paths
// counts once.
std::int32_t CoveredCells(const Field& field,
                          const std::vector<std::shared_ptr<const Path>>& paths) {
    std::vector<bool> covered(field.CellCount(), false);
    for (const auto& path : paths) {
        covered[field.IndexOf(path->startPoint)] = true;
        for (const Point& p : path->midPoints) {
            covered[field.IndexOf(p)] = true;
        }
    }
    return static_cast<std::int32_t>(std::count(covered.begin(), covered.end(), true));
}

PersonSolve SolveAsAPerson(const Field& field, const PathOptionList& starts,
                           const PersonLimits& limits) {
    PersonSolve out;
    // Fields past 8x8 do not fit the cell masks; no level has them.
    if (field.CellCount() > 64) {
        out.tooLarge = true;
        return out;
    }
    // Row-major, as the file gives them, whatever order the caller keeps them in: the
    // rules look at the numbers in turn, and the grade must not depend on who asks.
    std::vector<std::size_t> order(starts.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const Point& p = starts[a].LocPoint;
        const Point& q = starts[b].LocPoint;
        return p.X != q.X ? p.X < q.X : p.Y < q.Y;
    });
    std::vector<StartPoint> numbers;
    const std::atomic<bool> never{false};
    // Without a deadline and with a flag that stays false, the walks below are not interrupted and
    // run in one go.
    WorkBudget budget(WorkBudget::NoDeadline(), never);
    std::uint64_t steps = 0;
    for (const std::size_t at : order) {
        const StartPoint& given = starts[at];
        // A fresh start with only the place and value, so candidates that the caller has already
        // pruned or reordered do not affect the grade, and the caller's list is left as it was.
        StartPoint start(given.LocPoint);
        start.Value = given.Value;
        const auto outcome = CandidateWalk(start, field, {start.LocPoint})
                                 .Resume(budget, steps, limits.maxWalkSteps, limits.maxCandidates);
        out.candidates += start.Paths.size();
        // The walk's cap applies to one number; the running total is tested as well, to hold all
        // numbers together to the same limit.
        if (outcome == CandidateWalk::Outcome::OverBound || out.candidates > limits.maxCandidates) {
            out.tooLarge = true;
            return out;
        }
        numbers.push_back(std::move(start));
    }
    std::vector<Candidate> candidates;
    // Appended number by number, so a candidate's index is its number's first index plus its
    // position in Paths. The solution is read back by the same arithmetic.
    for (std::size_t n = 0; n < numbers.size(); ++n) {
        for (const auto& path : numbers[n].Paths) {
            candidates.push_back(CandidateOf(field, *path, static_cast<std::int32_t>(n)));
        }
    }
    std::vector<std::int32_t> caps(field.CellCount(), 0);
    std::int32_t capacity = 0;
    for (std::int32_t r = 0; r < field.FieldSize(); ++r) {
        for (std::int32_t c = 0; c < field.FieldSize(); ++c) {
            const CellModel& cell = field.Cell(r, c);
            if (cell.IsEnd) {
                // An endpoint with no input count of its own takes one path, so its capacity is
                // never 0, which the solver reads as no endpoint.
                caps[field.IndexOf(Point(r, c))] = std::max(1, cell.InputCount);
                capacity += std::max(1, cell.InputCount);
            }
        }
    }
    // Each number fills one place, so when places and numbers are equal in count, every place has
    // to be filled. Rule 2 and the endpoint tests rest on this.
    const bool mustUseAll = capacity == static_cast<std::int32_t>(numbers.size());
    Solver solver(std::move(candidates), numbers.size(), std::move(caps), mustUseAll,
                  std::clamp(limits.deepestRule, 1, static_cast<std::int32_t>(kPersonRuleCount)),
                  limits.maxWork);
    State state = solver.Start();
    solver.Run(state, out);
    if (out.solved) {
        std::vector<std::size_t> firstOf(numbers.size(), 0);
        std::size_t index = 0;
        for (std::size_t n = 0; n < numbers.size(); ++n) {
            // With 3 ways for the first number and 2 for the second, firstOf holds 0 and 3, so
            // chosen candidate 4 is the second number's path at position 1.
            firstOf[n] = index;
            index += numbers[n].Paths.size();
        }
        out.paths.resize(numbers.size());
        for (std::size_t n = 0; n < numbers.size(); ++n) {
            const auto chosen = static_cast<std::size_t>(solver.Chosen(state, n));
            // order[n] leads back to the caller's position, so paths[i] answers starts[i] although
            // the solver worked in row-major order.
            out.paths[order[n]] = numbers[n].Paths[chosen - firstOf[n]];
        }
    }
    // Also set for a level that was not solved, from the deductions made up to that point.
    out.grade = PersonGradeOf(out);
    return out;
}

}  // namespace corvela
