/*
 * Checks a solver that works fields out by five ranked rules against the game's own exhaustive
 * search. A level text is read into a field and its path options, SolveAsAPerson runs on them
 * within given limits, and the tests look at the outcome flags, the deductions counted per rule
 * and the paths. The rule table solves each field with all rules and, above rule 1, again without
 * the deepest one. Other tests cover ambiguous, impossible and oversized fields, covered cells and
 * the order of grades.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "LevelFixture.h"
#include "model/PersonSolver.h"
#include "model/SolutionSearch.h"

namespace corvela {
namespace {

using testing::MustRead;
using testing::Prepare;

// Solves with the rules up to deepestRule, by default all five, and leaves the other limits at
// their defaults.
PersonSolve SolveText(std::string_view text, Difficulty diff, std::int32_t deepestRule = 5) {
    const Level level = MustRead(text, diff);
    PersonLimits limits;
    limits.deepestRule = deepestRule;
    return SolveAsAPerson(level.field, level.PathOptions, limits);
}

// The game's own search, run to its end.
std::vector<std::shared_ptr<Solution>> GameSolutions(std::string_view text, Difficulty diff) {
    const auto level = Prepare(text, diff);
    auto solutions = std::make_shared<SolutionList>();
    SolutionSearch search(level.field, level.pathOptions, solutions, nullptr);
    search.CalculateSolutionsThread();
    return solutions->Snapshot();
}

// A set drops the order of the paths, which may differ between the solver and the search. The
// start cell is part of each text and ties the path to its number.
std::set<std::string> PathTexts(const std::vector<std::shared_ptr<const Path>>& paths) {
    std::set<std::string> texts;
    for (const auto& path : paths) {
        texts.insert(path->startPoint.ToString() + ": " + path->ToString());
    }
    return texts;
}

std::set<std::string> PathTexts(const Solution& solution) {
    return PathTexts(
        std::vector<std::shared_ptr<const Path>>(solution.Paths.begin(), solution.Paths.end()));
}

struct RuleCase {
    const char* name;
    Difficulty diff;
    const char* text;
    std::int32_t rule;  // the deepest rule the field needs
};

// Each field is solved with its rule and every shallower one, and not without it.
const RuleCase kRuleCases[] = {
    {"straight ways", Difficulty::Classic5,
     "0 +1 0 5 0\n"
     "0 0 0 +1 0\n"
     "0 0 0 2 0\n"
     "0 0 0 0 0\n"
     "2 +1 +1 2 0\n",
     1},
    // The endpoint at 4-0 is in reach of the 6 alone.
    {"lone reach", Difficulty::Classic5,
     "+1 0 0 0 5\n"
     "6 0 0 5 0\n"
     "0 0 0 +1 4\n"
     "0 +1 0 0 0\n"
     "+1 0 0 0 0\n",
     2},
    // Every way of the 5 passes 1-1, which the 2 at 0-1 needs for one of its own.
    {"shared cells", Difficulty::Classic5,
     "0 2 +1 0 0\n"
     "5 0 0 0 0\n"
     "0 +1 +1 2 0\n"
     "0 0 0 0 0\n"
     "0 +1 4 0 0\n",
     3},
    {"no dead end", Difficulty::Classic5,
     "4 +1 0 4 +1\n"
     "0 0 0 0 0\n"
     "6 0 +1 4 5\n"
     "0 +1 0 0 0\n"
     "0 0 0 +1 0\n",
     4},
    {"one trial", Difficulty::Classic6,
     "0 0 0 0 0 9\n"
     "+1 0 0 0 0 +1\n"
     "0 0 0 0 0 +1\n"
     "0 +1 0 0 0 3\n"
     "5 0 0 8 0 0\n"
     "11 0 0 0 0 +1\n",
     5},
    // Two paths cross on the bridge; drawing one leaves the other its way across.
    {"bridge crossed both ways", Difficulty::Bridges5,
     "0 0 0 +1 0\n"
     "0 0 3 2 0\n"
     "0 3 bh +1 0\n"
     "0 2 +1 0 0\n"
     "0 +1 0 0 0\n",
     1},
    // The endpoint takes both numbers; the first drawn leaves room for the second.
    {"endpoint for two", Difficulty::Greedy5,
     "0 3 0 0 0\n"
     "3 0 +2 0 0\n"
     "0 0 0 0 0\n"
     "0 0 0 0 0\n"
     "0 0 0 0 0\n",
     1},
};

class PersonRuleTest : public ::testing::TestWithParam<RuleCase> {};

TEST_P(PersonRuleTest, NeedsExactlyItsRuleAndFindsTheGamesSolution) {
    const RuleCase& c = GetParam();
    const PersonSolve solve = SolveText(c.text, c.diff);
    ASSERT_TRUE(solve.solved);
    EXPECT_FALSE(solve.needsGuessing);
    EXPECT_EQ(solve.deepestRule, c.rule);
    // Rule n is counted at index n - 1: for rule 3, index 2 must be above zero, and the loop,
    // starting at 3, wants zero for rules 4 and 5.
    EXPECT_GT(solve.deductions[static_cast<std::size_t>(c.rule - 1)], 0u);
    for (std::size_t r = static_cast<std::size_t>(c.rule); r < kPersonRuleCount; ++r) {
        EXPECT_EQ(solve.deductions[r], 0u) << "rule " << r + 1;
    }
    // Rule 1 has nothing shallower to try. Elsewhere, withholding the rule must end in a need to
    // guess.
    if (c.rule > 1) {
        const PersonSolve shallower = SolveText(c.text, c.diff, c.rule - 1);
        EXPECT_FALSE(shallower.solved);
        EXPECT_TRUE(shallower.needsGuessing);
    }
    const auto game = GameSolutions(c.text, c.diff);
    // The rules can only be compared with a single solution, and front() needs a list that is not
    // empty, so the test stops here otherwise.
    ASSERT_EQ(game.size(), 1u);
    EXPECT_EQ(PathTexts(solve.paths), PathTexts(*game.front()));
}

INSTANTIATE_TEST_SUITE_P(Fields, PersonRuleTest, ::testing::ValuesIn(kRuleCases),
                         [](const ::testing::TestParamInfo<RuleCase>& param) {
                             std::string name = param.param.name;
                             // GoogleTest takes no spaces in parameter names, so "lone reach"
                             // becomes lone_reach. Two cases must not end up with the same name.
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

TEST(PersonSolverTest, TwoWaysThatNoRuleTellsApartNeedGuessing) {
    // The 3s may take either endpoint: the field has two solutions.
    const char* text =
        "3 0 +1 0 0\n"
        "0 0 0 0 0\n"
        "+1 0 3 0 0\n"
        "0 0 0 0 0\n"
        "0 0 0 0 0\n";
    const PersonSolve solve = SolveText(text, Difficulty::Classic5);
    EXPECT_TRUE(solve.needsGuessing);
    EXPECT_FALSE(solve.solved);
    EXPECT_FALSE(solve.noSolution);
    // No path is reported, as neither 3 has a settled end: one takes 0-2 and the other 2-0, and
    // the reverse works as well.
    EXPECT_TRUE(solve.paths.empty());
    EXPECT_EQ(GameSolutions(text, Difficulty::Classic5).size(), 2u);
}

TEST(PersonSolverTest, AFieldWithoutASolutionRunsIntoAContradiction) {
    // Both 2s can only end on the one endpoint between them.
    const PersonSolve solve = SolveText(
        "2 +1 2 0 0\n"
        "0 0 0 0 0\n"
        "0 0 0 0 0\n"
        "0 0 0 0 +1\n"
        "0 0 0 0 0\n",
        Difficulty::Classic5);
    // The endpoint at 4-4 makes the totals match, two numbers and two endpoints, so the
    // contradiction has to come from reach: a path of two cells ends on a neighbour.
    EXPECT_TRUE(solve.noSolution);
    EXPECT_FALSE(solve.solved);
    EXPECT_FALSE(solve.needsGuessing);
}

TEST(PersonSolverTest, PastItsLimitsAFieldIsNotTried) {
    const Level level = MustRead(
        "12 +1 0 0 0 0 0 0\n"
        "0 0 0 0 0 0 0 0\n"
        "0 0 0 0 0 0 0 0\n"
        "0 0 0 0 0 0 0 0\n"
        "0 0 0 0 0 0 0 0\n"
        "0 0 0 0 0 0 0 0\n"
        "0 0 0 0 0 0 0 0\n"
        "0 0 0 0 0 0 0 0\n",
        Difficulty::Classic8);
    PersonLimits limits;
    // A 12-cell path from the corner to the next cell can wind through the empty field in more
    // than 50 ways. The result is then neither solved nor in need of guessing.
    limits.maxCandidates = 50;
    const PersonSolve solve = SolveAsAPerson(level.field, level.PathOptions, limits);
    EXPECT_TRUE(solve.tooLarge);
    EXPECT_FALSE(solve.solved);
    EXPECT_FALSE(solve.needsGuessing);
}

TEST(PersonSolverTest, CoveredCellsCountASharedCellOnce) {
    const Level level = MustRead(
        "0 0 0 +1 0\n"
        "0 0 3 2 0\n"
        "0 3 bh +1 0\n"
        "0 2 +1 0 0\n"
        "0 +1 0 0 0\n",
        Difficulty::Bridges5);
    const PersonSolve solve = SolveAsAPerson(level.field, level.PathOptions);
    ASSERT_TRUE(solve.solved);
    // Two paths of three cells and two of two, the bridge shared by two of them.
    EXPECT_EQ(CoveredCells(level.field, solve.paths), 9);
}

TEST(PersonGradeTest, DeeperRulesAndMoreDeductionsWeighMore) {
    PersonSolve easy;
    // The results are filled in by hand, rule 1 first. Only the order of the grades is tested,
    // which leaves the weights free to change.
    easy.deductions = {4, 0, 0, 0, 0};
    easy.deepestRule = 1;
    PersonSolve moreNumbers = easy;
    moreNumbers.deductions[0] = 6;
    PersonSolve deeper = easy;
    deeper.deductions[2] = 1;
    deeper.deepestRule = 3;
    PersonSolve deepest = easy;
    deepest.deductions[4] = 1;
    deepest.deepestRule = 5;
    EXPECT_LT(PersonGradeOf(easy), PersonGradeOf(moreNumbers));
    EXPECT_LT(PersonGradeOf(easy), PersonGradeOf(deeper));
    EXPECT_LT(PersonGradeOf(deeper), PersonGradeOf(deepest));
    // One trial outweighs two dead ends.
    PersonSolve shallowWork = easy;
    // The lighter field has more deductions in all, 6 against 5, and must still get the lower
    // grade.
    shallowWork.deductions[3] = 2;
    shallowWork.deepestRule = 4;
    EXPECT_LT(PersonGradeOf(shallowWork), PersonGradeOf(deepest));
}

}  // namespace
}  // namespace corvela
