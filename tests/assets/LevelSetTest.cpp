// Every shipped level file, read and solved as the play screen does it.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <variant>
#include <vector>

#include "headless/LevelFile.h"
#include "model/CandidatePaths.h"
#include "model/LevelAnalysis.h"
#include "model/LevelReader.h"
#include "model/PersonSolver.h"
#include "model/SolutionSearch.h"

namespace corvela {
namespace {

using namespace std::chrono_literals;

// Far beyond any sound level: only a pathological one, or a search that never ends, gets
// near it.
constexpr auto kSearchGuard = 5s;

// Only the folder scan starts from here; single files are located by LevelFile, which goes through
// LevelResourcePath.
const std::filesystem::path kLevels = std::filesystem::path(CORVELA_ASSETS_DIR) / "Levels";

// Written out by hand instead of counted from disk, so that a lost or surplus file shows up as a
// difference. The loops over a difficulty's levels end here too, so a pack that grows must have
// its number raised or its new levels go unsolved and ungraded.
std::int32_t LevelCount(Difficulty diff) {
    if (IsClassic(diff)) {
        return 150;
    }
    return IsBridges(diff) ? 75 : 50;
}

std::filesystem::path LevelFile(Difficulty diff, std::int32_t level) {
    return std::filesystem::path(CORVELA_ASSETS_DIR) / LevelResourcePath(diff, level);
}

// One level after the game's start sequence and its analysis run to its end.
struct SolvedLevel {
    std::string error;  // empty when the file reads
    std::shared_ptr<const Field> field;
    std::shared_ptr<const PathOptionList> options;
    std::vector<std::shared_ptr<Solution>> solutions;
    bool finishedInTime = false;
    bool withinBounds = false;  // the game's analysis bounds cut nothing short
};

// When the file does not read, only the error is set and the field and options stay null, so
// callers must assert on the error before they dereference either.
SolvedLevel Solve(Difficulty diff, std::int32_t number) {
    SolvedLevel solved;
    LevelReadResult read = backends::LoadLevelFile(LevelFile(diff, number), diff);
    if (const auto* error = std::get_if<LevelError>(&read)) {
        solved.error = error->ToString();
        return solved;
    }
    Level level = std::get<Level>(std::move(read));
    // The analysis and solved.options are handed the same list, so a test that reads the options
    // sees them as they stand once the analysis has run.
    auto options = std::make_shared<PathOptionList>(std::move(level.PathOptions));
    solved.field = std::make_shared<const Field>(std::move(level.field));
    solved.options = options;
    auto solutions = std::make_shared<SolutionList>();
    // The game's own analysis and bounds; a deadline, so that a level that never ends fails
    // instead of hanging the suite.
    LevelAnalysis analysis(solved.field, options, solutions, nullptr);
    // The deadline is an absolute time, worked out anew for each level, so a slow level does not
    // eat into the time of the next. The steady clock keeps it unaffected by changes to the system
    // time.
    solved.finishedInTime = analysis.Resume(std::chrono::steady_clock::now() + kSearchGuard);
    const AnalysisStats stats = analysis.Stats();
    // A search that never took place counts as out of bounds as well, so a level cannot pass
    // merely because no memory limit was hit.
    solved.withinBounds = stats.searched && !stats.search.memoryBound;
    // Taken after Resume has returned, so it holds whatever was found even if the deadline struck
    // first.
    solved.solutions = solutions->Snapshot();
    return solved;
}

// What the one solution does with the endpoints and bridges of its level.
void ExpectSolutionFitsTheLevel(const Field& field, const Solution& solution) {
    std::unordered_map<Point, std::int32_t> ending;
    std::unordered_set<Point> across;
    std::unordered_set<Point> along;
    for (const auto& path : solution.Paths) {
        // An empty path would make back() below undefined. The assertion leaves only this
        // function, so the caller still goes on to the next level.
        ASSERT_FALSE(path->midPoints.empty());
        ++ending[path->midPoints.back()];
        // Starting from the number's own cell gives the first step a direction too, in case a
        // bridge lies right beside the number.
        Point previous = path->startPoint;
        for (const Point& p : path->midPoints) {
            // The direction is judged by the step into the bridge: going from X 2 to X 2 counts as
            // across, from X 1 to X 2 as along. Two paths that cross the same bridge therefore
            // land in different sets.
            if (field.Cell(p).IsBridge) {
                (p.X == previous.X ? across : along).insert(p);
            }
            previous = p;
        }
    }
    std::int32_t capacity = 0;
    const std::int32_t size = field.FieldSize();
    for (std::int32_t r = 0; r < size; ++r) {
        for (std::int32_t c = 0; c < size; ++c) {
            const CellModel& cell = field.Cell(r, c);
            const Point p(r, c);
            if (cell.IsEnd) {
                capacity += cell.InputCount;
                // The lookup adds a zero for an endpoint no path reached, so such an endpoint
                // fails the comparison instead of being passed over.
                EXPECT_EQ(ending[p], cell.InputCount)
                    << "endpoint " << p.ToString() << " takes " << cell.InputCount << " paths";
            }
            if (!cell.IsBridge) {
                continue;
            }
            EXPECT_TRUE(IsBridges(field.Diff()))
                << "a bridge outside the Bridges pack at " << p.ToString();
            // A cell on the border lacks a neighbour on at least one side, so no path could run
            // straight over it in both directions.
            EXPECT_FALSE(r == 0 || c == 0 || r == size - 1 || c == size - 1)
                << "bridge on the border at " << p.ToString();
            // When both are true, as the next check demands, the angle check after it comes down
            // to the angle not being 90.
            const bool crossedAcross = across.count(p) > 0;
            const bool crossedAlong = along.count(p) > 0;
            // Crossed one way only, a bridge is a plain corridor.
            EXPECT_TRUE(crossedAcross && crossedAlong)
                << "the bridge at " << p.ToString() << " is not crossed both ways";
            // The picture is turned only for a bridge the solution crosses top to bottom alone.
            EXPECT_EQ(cell.Angle == 90, crossedAlong && !crossedAcross)
                << "bridge at " << p.ToString() << " drawn the wrong way";
        }
    }
    // Together with the check on each endpoint this rules out a path that ends elsewhere: if
    // endpoints for 2 and 1 paths are both full but there are 4 paths, the capacity is 3 and the
    // sums differ.
    EXPECT_EQ(capacity, static_cast<std::int32_t>(solution.Paths.size()))
        << "endpoints must take exactly as many paths as there are numbers";
}

}  // namespace

// Test names and messages show the difficulty by name.
void PrintTo(Difficulty diff, std::ostream* out) {
    *out << DifficultyName(diff);
}

namespace {

// The fixture holds no state; the parameter is the difficulty, and the grades the tests share come
// from Graded.
class LevelSetTest : public ::testing::TestWithParam<Difficulty> {};

// Each expected name is struck from the set of names found. A name that was not there is missing,
// and whatever remains at the end is surplus, so one run reports both kinds.
TEST_P(LevelSetTest, FolderHoldsExactlyTheNumberedLevels) {
    const Difficulty diff = GetParam();
    const std::filesystem::path folder = kLevels / std::string(DifficultyName(diff));
    std::set<std::string> found;
    // With an error code the iterator does not throw when the folder cannot be opened; the loop
    // then runs zero times and the assertion after it gives the reason.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        found.insert(entry.path().filename().string());
    }
    ASSERT_FALSE(ec) << folder << ": " << ec.message();
    std::vector<std::string> missing;
    for (std::int32_t level = 1; level <= LevelCount(diff); ++level) {
        const std::string name = LevelFile(diff, level).filename().string();
        if (found.erase(name) == 0) {
            missing.push_back(name);
        }
    }
    EXPECT_EQ(missing, std::vector<std::string>{}) << "the game shows no level after a gap";
    EXPECT_EQ(found, std::set<std::string>{}) << "files the game never reads";
}

TEST_P(LevelSetTest, EveryLevelHasOneSolutionThatUsesEveryEndpoint) {
    const Difficulty diff = GetParam();
    for (std::int32_t number = 1; number <= LevelCount(diff); ++number) {
        SCOPED_TRACE(LevelResourcePath(diff, number));
        const SolvedLevel level = Solve(diff, number);
        // The field is null after a read error, so the test has to stop here. The difficulty's
        // later levels are then not checked in this run.
        ASSERT_EQ(level.error, "");
        EXPECT_TRUE(level.finishedInTime) << "the search ran longer than the guard";
        EXPECT_TRUE(level.withinBounds) << "the game would play it without all its hints";
        // Two solutions are as wrong as none, and front() below needs at least one.
        ASSERT_EQ(level.solutions.size(), 1u);
        ExpectSolutionFitsTheLevel(*level.field, *level.solutions.front());
    }
}

// How a person fares with each level of a difficulty, in level order.
struct PersonLevel {
    PersonSolve solve;
    // A share of the field's cells, from 0 for none to 1 for all.
    double coverage = 0;
    std::int32_t pairs = 0;
    std::int32_t pathCells = 0;        // the numbers added up
    std::int32_t sharedEndpoints = 0;  // Greedy endpoints that take two paths or more
};

// The result has one entry for each level number, even for a file that does not read, so index i
// is level i + 1. The tests rely on this to name a level and to cut the list into fifths.
std::vector<PersonLevel> GradeDifficulty(Difficulty diff) {
    std::vector<PersonLevel> graded;
    for (std::int32_t number = 1; number <= LevelCount(diff); ++number) {
        LevelReadResult read = backends::LoadLevelFile(LevelFile(diff, number), diff);
        if (!std::holds_alternative<Level>(read)) {
            // Since the grades are cached, this failure is recorded once, in whichever test asks
            // for the difficulty first.
            ADD_FAILURE() << std::get<LevelError>(read).ToString();
            // A default entry holds the place, so that the levels after it keep their index.
            graded.emplace_back();
            continue;
        }
        const Level level = std::get<Level>(std::move(read));
        PersonLevel person;
        // The options come straight from the file here, without the analysis that Solve runs.
        person.solve = SolveAsAPerson(level.field, level.PathOptions);
        // Both counts are converted first, as a division of integers would give 0 for any field
        // not fully covered.
        person.coverage = static_cast<double>(CoveredCells(level.field, person.solve.paths)) /
                          static_cast<double>(level.field.CellCount());
        person.pairs = level.PairCount;
        for (const StartPoint& start : level.PathOptions) {
            person.pathCells += start.Value;
        }
        for (std::int32_t r = 0; r < level.field.FieldSize(); ++r) {
            for (std::int32_t c = 0; c < level.field.FieldSize(); ++c) {
                const CellModel& cell = level.field.Cell(r, c);
                // The condition adds 1 or 0. It counts endpoints, not paths: one that takes 3
                // paths adds 1.
                person.sharedEndpoints += cell.IsEnd && cell.InputCount >= 2;
            }
        }
        graded.push_back(person);
    }
    return graded;
}

// Graded once for all the tests that read them.
const std::vector<PersonLevel>& Graded(Difficulty diff) {
    // Lives as long as the test process. Adding to a map leaves references to its other values
    // valid, which LevelSizesTest needs as it holds the grades of two difficulties at once.
    static std::map<Difficulty, std::vector<PersonLevel>> cache;
    auto found = cache.find(diff);
    if (found == cache.end()) {
        found = cache.emplace(diff, GradeDifficulty(diff)).first;
    }
    return found->second;
}

// The index counts from 0, so this is level 1 of Classic5. It is left out of the coverage floor
// and of the median grades, but not of the other checks.
bool IsTutorial(Difficulty diff, std::size_t index) {
    return diff == Difficulty::Classic5 && index == 0;
}

// Takes a copy because it sorts. An even count gives the mean of the middle two, so 4, 1, 3, 2
// gives 2.5, and an empty list gives 0.
template <class T>
double Median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n == 0 ? 0 : n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

// The levels of one fifth of a difficulty, from 0 (the first) to 4 (the last).
std::vector<PersonLevel> Fifth(const std::vector<PersonLevel>& levels, std::size_t fifth) {
    // Multiplying before dividing makes each part begin where the one before ended, even if the
    // count is not a multiple of 5: 12 levels are cut at 0, 2, 4, 7, 9 and 12.
    const std::size_t n = levels.size();
    return {levels.begin() + static_cast<std::ptrdiff_t>(fifth * n / 5),
            levels.begin() + static_cast<std::ptrdiff_t>((fifth + 1) * n / 5)};
}

// Nothing here stops at the first failure, so one run names every level that falls short and in
// which respect.
TEST_P(LevelSetTest, APersonSolvesEveryLevelWithoutGuessing) {
    const Difficulty diff = GetParam();
    const auto& levels = Graded(diff);
    for (std::size_t i = 0; i < levels.size(); ++i) {
        SCOPED_TRACE(LevelResourcePath(diff, static_cast<std::int32_t>(i + 1)));
        EXPECT_TRUE(levels[i].solve.solved);
        EXPECT_FALSE(levels[i].solve.needsGuessing) << "a fair level never needs a guess";
        EXPECT_FALSE(levels[i].solve.tooLarge);
    }
}

TEST_P(LevelSetTest, PathsFillTheField) {
    const Difficulty diff = GetParam();
    const auto& levels = Graded(diff);
    std::vector<double> coverage;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        // The tutorial is spared the floor of 0.6 below but still counts towards the median.
        coverage.push_back(levels[i].coverage);
        if (!IsTutorial(diff, i)) {
            EXPECT_GE(levels[i].coverage, 0.6)
                << LevelResourcePath(diff, static_cast<std::int32_t>(i + 1))
                << " leaves most of its field empty";
        }
    }
    EXPECT_GE(Median(coverage), 0.9);
}

// Each fifth is harder, by the person's grade, than the one before, and the last one's
// numbers are longer than the first one's.
TEST_P(LevelSetTest, GradesClimbFifthByFifth) {
    const Difficulty diff = GetParam();
    const auto& levels = Graded(diff);
    // Below any median of grades from 0 up, so the first fifth passes even with a grade of 0.
    double previous = -1;
    for (std::size_t fifth = 0; fifth < 5; ++fifth) {
        std::vector<double> grades;
        // Must match the start that Fifth computes, since it turns an index within the part back
        // into one within the difficulty for IsTutorial.
        const std::size_t first = fifth * levels.size() / 5;
        const auto part = Fifth(levels, fifth);
        for (std::size_t i = 0; i < part.size(); ++i) {
            if (!IsTutorial(diff, first + i)) {
                grades.push_back(part[i].solve.grade);
            }
        }
        // Compared strictly, so two neighbouring fifths with equal medians fail.
        const double grade = Median(grades);
        EXPECT_GT(grade, previous) << "the median grade of fifth " << fifth + 1;
        previous = grade;
    }
    // Weighs by number, not by level: 3 pairs over 9 cells and 6 pairs over 30 cells give 39 / 9,
    // about 4.3, where averaging the two levels' means would give 4.
    const auto meanLength = [](const std::vector<PersonLevel>& part) {
        std::int32_t cells = 0;
        std::int32_t pairs = 0;
        for (const PersonLevel& level : part) {
            cells += level.pathCells;
            pairs += level.pairs;
        }
        return static_cast<double>(cells) / std::max(1, pairs);
    };
    EXPECT_GT(meanLength(Fifth(levels, 4)), meanLength(Fifth(levels, 0)));
}

class EightByEightTest : public ::testing::TestWithParam<Difficulty> {};

TEST_P(EightByEightTest, MostOfTheLastFifthNeedsATrial) {
    const Difficulty diff = GetParam();
    const auto last = Fifth(Graded(diff), 4);
    // Counts the levels whose deepest rule is exactly the trial.
    const auto trials = std::count_if(last.begin(), last.end(), [](const PersonLevel& level) {
        return level.solve.deepestRule == static_cast<std::int32_t>(PersonRule::OneTrial);
    });
    // Doubling the count avoids rounding half of an odd size: of 15 levels, 8 are enough (16 > 15)
    // and 7 are not.
    EXPECT_GT(2 * trials, static_cast<std::ptrdiff_t>(last.size()))
        << trials << " of " << last.size() << " need a trial";
}

class GreedySetTest : public ::testing::TestWithParam<Difficulty> {};

// Every level needs at least one shared endpoint, but growth is only asked between the first fifth
// and the last; those between may go up and down.
TEST_P(GreedySetTest, EndpointsForSeveralPathsGrowInNumber) {
    const Difficulty diff = GetParam();
    const auto& levels = Graded(diff);
    for (std::size_t i = 0; i < levels.size(); ++i) {
        EXPECT_GE(levels[i].sharedEndpoints, 1)
            << LevelResourcePath(diff, static_cast<std::int32_t>(i + 1));
    }
    // Plain sums can be compared because 50 levels give fifths of 10 each.
    const auto count = [](const std::vector<PersonLevel>& part) {
        std::int32_t shared = 0;
        for (const PersonLevel& level : part) {
            shared += level.sharedEndpoints;
        }
        return shared;
    };
    EXPECT_GT(count(Fifth(levels, 4)), count(Fifth(levels, 0)));
}

// A player who moves up a size finds no easier level than the one a third of the way
// through the size below.
TEST(LevelSizesTest, EachSizeStartsWhereTheSizeBelowStandsAThirdOfTheWay) {
    // Compares neighbours in the table, so it relies on each pack's sizes standing side by side in
    // rising order.
    for (std::size_t i = 0; i + 1 < std::size(kAllDifficulties); ++i) {
        const Difficulty smaller = kAllDifficulties[i];
        const Difficulty larger = kAllDifficulties[i + 1];
        // Here one pack ends and the next begins, and their grades are not compared.
        if (PackOf(smaller) != PackOf(larger)) {
            continue;
        }
        const auto& below = Graded(smaller);
        const auto& above = Graded(larger);
        ASSERT_FALSE(below.empty());
        ASSERT_FALSE(above.empty());
        // An index from 0, which needs at least three levels below: 150 levels give 49, that is
        // level 50; 75 give level 25 and 50 give level 16.
        const std::size_t third = below.size() / 3 - 1;
        EXPECT_GE(above.front().solve.grade, below[third].solve.grade)
            << "level 1 of " << DifficultyName(larger) << " against level " << third + 1 << " of "
            << DifficultyName(smaller);
    }
}

// Googletest takes only letters, digits and underscores in these names and wants them unique, so
// the difficulty names must keep to that.
std::string DifficultyTestName(const ::testing::TestParamInfo<Difficulty>& param) {
    return std::string(DifficultyName(param.param));
}

// Takes the whole table, so a new difficulty joins this suite by itself, while the two lists below
// have to be extended by hand.
INSTANTIATE_TEST_SUITE_P(AllDifficulties, LevelSetTest, ::testing::ValuesIn(kAllDifficulties),
                         DifficultyTestName);
INSTANTIATE_TEST_SUITE_P(EightByEight, EightByEightTest,
                         ::testing::Values(Difficulty::Classic8, Difficulty::Bridges8,
                                           Difficulty::Greedy8),
                         DifficultyTestName);
INSTANTIATE_TEST_SUITE_P(Greedy, GreedySetTest,
                         ::testing::Values(Difficulty::Greedy5, Difficulty::Greedy6,
                                           Difficulty::Greedy7, Difficulty::Greedy8),
                         DifficultyTestName);

// The options are counted after the analysis has run. A single candidate path for each number
// leaves the player nothing to choose between.
TEST(TutorialLevelTest, HasThreeNumbersEachWithASingleWay) {
    const SolvedLevel level = Solve(Difficulty::Classic5, 1);
    ASSERT_EQ(level.error, "");
    ASSERT_EQ(level.options->size(), 3u);
    for (const StartPoint& start : *level.options) {
        EXPECT_EQ(start.Paths.size(), 1u) << "the number at " << start.LocPoint.ToString();
        EXPECT_LE(start.Value, 4) << "the number at " << start.LocPoint.ToString();
    }
    EXPECT_EQ(level.solutions.size(), 1u);
}

}  // namespace
}  // namespace corvela
