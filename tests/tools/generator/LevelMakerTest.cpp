/*
 * Reads levels back from the text the maker produced, searches them for solutions, and compares
 * what is found with the facts the maker reported. The parameterised tests run for each difficulty
 * at stages 0, 0.5 and 1; each builds its own maker from one fixed seed and passes a different
 * second argument to Make. ViewAsTheGame carries a text through the reader, the option filling and
 * the search. The remaining tests cover the tutorial and whole sets, where the thread count must
 * not change the texts and grades must not fall.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <unordered_map>
#include <variant>

#include "LayoutPlan.h"
#include "LevelMaker.h"
#include "SetGenerator.h"
#include "model/LevelReader.h"
#include "model/PersonSolver.h"
#include "model/SolutionSearch.h"

namespace corvela::generator {
namespace {

constexpr std::uint64_t kSeed = 7;

// The level as the play screen sees it, checked without any of the generator's code.
struct GameView {
    std::size_t pairs = 0;
    std::size_t candidates = 0;
    std::vector<std::shared_ptr<Solution>> solutions;
    std::shared_ptr<const Field> field;
};

// Counts the candidates of all starts after FillPathOptions has run, then takes whatever solutions
// the search leaves in the shared list. A text that cannot be read records a failure and gives an
// empty view with a null field, so callers must check the number of solutions before they use the
// field.
GameView ViewAsTheGame(const std::string& text, Difficulty diff) {
    GameView view;
    LevelReadResult read = ReadLevel(text, diff, "made level");
    if (!std::holds_alternative<Level>(read)) {
        ADD_FAILURE() << std::get<LevelError>(read).ToString() << "\n" << text;
        return view;
    }
    Level level = std::get<Level>(std::move(read));
    view.pairs = level.PathOptions.size();
    auto options = std::make_shared<PathOptionList>(std::move(level.PathOptions));
    // Must run before the field is moved into the view below, because it still needs level.field.
    FillPathOptions(level.field, *options);
    for (const StartPoint& start : *options) {
        view.candidates += start.Paths.size();
    }
    view.field = std::make_shared<const Field>(std::move(level.field));
    auto solutions = std::make_shared<SolutionList>();
    SolutionSearch search(view.field, options, solutions, nullptr);
    search.CalculateSolutionsThread();
    view.solutions = solutions->Snapshot();
    return view;
}

struct MakeCase {
    Difficulty diff;
    double stage;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// MakeCase. Failures then show the difficulty and stage instead of raw bytes.
void PrintTo(const MakeCase& c, std::ostream* out) {
    *out << DifficultyName(c.diff) << " at stage " << c.stage;
}

class LevelMakerTest : public ::testing::TestWithParam<MakeCase> {};

TEST_P(LevelMakerTest, MadeLevelHasOneSolutionThatTakesEveryEndpoint) {
    const MakeCase make = GetParam();
    const MadeLevel level = LevelMaker(make.diff, kSeed).Make(PlanFor(make.diff, make.stage), 1);
    const GameView view = ViewAsTheGame(level.text, make.diff);
    // Also stops the test after a failed read, when there is no front solution and no field to
    // look at.
    ASSERT_EQ(view.solutions.size(), 1u) << level.text;
    EXPECT_EQ(view.pairs, static_cast<std::size_t>(level.facts.pairs));
    EXPECT_EQ(view.candidates, level.facts.candidates);
    std::unordered_map<Point, std::int32_t> ending;
    for (const auto& path : view.solutions.front()->Paths) {
        // A path's last point is its endpoint, so this tallies how many paths of the solution
        // finish on each cell.
        ++ending[path->midPoints.back()];
    }
    for (std::int32_t r = 0; r < view.field->FieldSize(); ++r) {
        for (std::int32_t c = 0; c < view.field->FieldSize(); ++c) {
            const CellModel& cell = view.field->Cell(r, c);
            if (cell.IsEnd) {
                // An endpoint that no path reached gets a count of 0 from operator[], so it is
                // compared with InputCount like the others and not skipped.
                EXPECT_EQ(ending[Point(r, c)], cell.InputCount) << level.text;
            }
        }
    }
}

// What a person meets: a field mostly filled, solved by the rules without a guess, and
// graded as the level tool grades the file.
TEST_P(LevelMakerTest, MadeLevelIsFairAndFull) {
    const MakeCase make = GetParam();
    const MadeLevel level = LevelMaker(make.diff, kSeed).Make(PlanFor(make.diff, make.stage), 2);
    EXPECT_GE(level.facts.Coverage(), kMinCoverage) << level.text;
    EXPECT_FALSE(level.facts.needsGuessing) << level.text;
    const GameView view = ViewAsTheGame(level.text, make.diff);
    // Read a second time because the view does not keep PathOptions, and the solver is given them
    // as the reader delivers them, before FillPathOptions.
    LevelReadResult read = ReadLevel(level.text, make.diff, "made");
    ASSERT_TRUE(std::holds_alternative<Level>(read));
    const Level& asRead = std::get<Level>(read);
    const PersonSolve person = SolveAsAPerson(asRead.field, asRead.PathOptions);
    ASSERT_TRUE(person.solved) << level.text;
    EXPECT_EQ(person.grade, level.facts.grade);
    EXPECT_EQ(person.deepestRule, level.facts.deepestRule);
    EXPECT_EQ(CoveredCells(asRead.field, person.paths), level.facts.coveredCells);
    ASSERT_EQ(view.solutions.size(), 1u);
}

// Every Make here runs on a new maker, so no state can carry over from an earlier call. The last
// check makes sure the second argument matters: 3 and 4 must give different texts.
TEST_P(LevelMakerTest, SameSeedAndStreamMakeTheSameLevel) {
    const MakeCase make = GetParam();
    const LayoutPlan plan = PlanFor(make.diff, make.stage);
    const MadeLevel first = LevelMaker(make.diff, kSeed).Make(plan, 3);
    EXPECT_EQ(LevelMaker(make.diff, kSeed).Make(plan, 3).text, first.text);
    EXPECT_NE(LevelMaker(make.diff, kSeed).Make(plan, 4).text, first.text);
}

std::vector<MakeCase> AllCases() {
    std::vector<MakeCase> cases;
    for (const Difficulty diff : kAllDifficulties) {
        for (const double stage : {0.0, 0.5, 1.0}) {
            cases.push_back({diff, stage});
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Plans, LevelMakerTest, ::testing::ValuesIn(AllCases()),
                         [](const ::testing::TestParamInfo<MakeCase>& param) {
                             // Test names may hold only letters, digits and underscores, so the
                             // stage is written as a whole percentage: 0.5 becomes _stage50,
                             // without a decimal point.
                             return std::string(DifficultyName(param.param.diff)) + "_stage" +
                                    std::to_string(static_cast<int>(param.param.stage * 100));
                         });

TEST(TutorialTest, ThreeNumbersWithASingleWayEach) {
    const MadeLevel level = LevelMaker(Difficulty::Classic5, kSeed).MakeTutorial(0);
    const GameView view = ViewAsTheGame(level.text, Difficulty::Classic5);
    EXPECT_EQ(view.pairs, 3u);
    // This is a sum over all starts, so it says one way each only when read together with the pair
    // count and the single solution.
    EXPECT_EQ(view.candidates, 3u);
    EXPECT_EQ(view.solutions.size(), 1u);
}

// Runs the same request twice with only the thread count changed, and compares texts position by
// position, so the order of the levels has to match as well.
TEST(SetGeneratorTest, ThreadsDoNotChangeTheLevels) {
    SetRequest request;
    request.difficulties = {Difficulty::Classic5, Difficulty::Bridges6, Difficulty::Greedy7};
    request.levelsEach = 4;
    request.threads = 1;
    const auto alone = GenerateSets(request);
    request.threads = 4;
    const auto together = GenerateSets(request);
    ASSERT_EQ(alone.size(), together.size());
    for (std::size_t s = 0; s < alone.size(); ++s) {
        ASSERT_EQ(alone[s].levels.size(), 4u);
        for (std::size_t i = 0; i < alone[s].levels.size(); ++i) {
            EXPECT_EQ(alone[s].levels[i].text, together[s].levels[i].text)
                << DifficultyName(alone[s].diff) << " level " << i + 1;
        }
    }
}

TEST(SetGeneratorTest, LevelsComeInOrderOfGradeAfterTheTutorial) {
    SetRequest request;
    request.difficulties = {Difficulty::Classic5, Difficulty::Greedy6};
    request.levelsEach = 6;
    request.threads = 2;
    for (const LevelSet& set : GenerateSets(request)) {
        // The Classic5 set opens with the tutorial, which stands outside the ordering. Its first
        // comparison is therefore between indexes 1 and 2, while the other set starts with 0 and
        // 1.
        const std::size_t first = set.diff == Difficulty::Classic5 ? 1 : 0;
        for (std::size_t i = first + 1; i < set.levels.size(); ++i) {
            EXPECT_LE(set.levels[i - 1].facts.grade, set.levels[i].facts.grade)
                << DifficultyName(set.diff) << " level " << i + 1;
        }
        if (first == 1) {
            EXPECT_EQ(set.levels.front().facts.candidatesFound, 3u) << "the tutorial comes first";
        }
    }
}

}  // namespace
}  // namespace corvela::generator
