// Every shipped level file, read and solved as the play screen does it.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <variant>
#include <vector>

#include "model/CandidatePaths.h"
#include "model/LevelAnalysis.h"
#include "model/LevelReader.h"
#include "model/SolutionSearch.h"

namespace corvela {
namespace {

using namespace std::chrono_literals;

// Far beyond any sound level: only a pathological one, or a search that never ends, gets
// near it.
constexpr auto kSearchGuard = 5s;

const std::filesystem::path kLevels = std::filesystem::path(CORVELA_ASSETS_DIR) / "Levels";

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

SolvedLevel Solve(Difficulty diff, std::int32_t number) {
    SolvedLevel solved;
    LevelReadResult read = LoadLevelFile(LevelFile(diff, number), diff);
    if (const auto* error = std::get_if<LevelError>(&read)) {
        solved.error = error->ToString();
        return solved;
    }
    Level level = std::get<Level>(std::move(read));
    auto options = std::make_shared<PathOptionList>(std::move(level.PathOptions));
    solved.field = std::make_shared<const Field>(std::move(level.field));
    solved.options = options;
    auto solutions = std::make_shared<SolutionList>();
    // The game's own analysis and bounds; a deadline, so that a level that never ends fails
    // instead of hanging the suite.
    LevelAnalysis analysis(solved.field, options, solutions, nullptr);
    solved.finishedInTime = analysis.Resume(std::chrono::steady_clock::now() + kSearchGuard);
    const AnalysisStats stats = analysis.Stats();
    solved.withinBounds = stats.searched && !stats.search.memoryBound;
    solved.solutions = solutions->Snapshot();
    return solved;
}

// What the one solution does with the endpoints and bridges of its level.
void ExpectSolutionFitsTheLevel(const Field& field, const Solution& solution) {
    std::unordered_map<Point, std::int32_t> ending;
    std::unordered_set<Point> across;
    std::unordered_set<Point> along;
    for (const auto& path : solution.Paths) {
        ASSERT_FALSE(path->midPoints.empty());
        ++ending[path->midPoints.back()];
        Point previous = path->startPoint;
        for (const Point& p : path->midPoints) {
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
                EXPECT_EQ(ending[p], cell.InputCount)
                    << "endpoint " << p.ToString() << " takes " << cell.InputCount << " paths";
            }
            if (!cell.IsBridge) {
                continue;
            }
            EXPECT_TRUE(IsBridges(field.Diff()))
                << "a bridge outside the Bridges pack at " << p.ToString();
            EXPECT_FALSE(r == 0 || c == 0 || r == size - 1 || c == size - 1)
                << "bridge on the border at " << p.ToString();
            const bool crossedAcross = across.count(p) > 0;
            const bool crossedAlong = along.count(p) > 0;
            EXPECT_TRUE(crossedAcross || crossedAlong)
                << "nobody crosses the bridge at " << p.ToString();
            // The picture is turned only for a bridge the solution crosses top to bottom alone.
            EXPECT_EQ(cell.Angle == 90, crossedAlong && !crossedAcross)
                << "bridge at " << p.ToString() << " drawn the wrong way";
        }
    }
    EXPECT_EQ(capacity, static_cast<std::int32_t>(solution.Paths.size()))
        << "endpoints must take exactly as many paths as there are numbers";
}

}  // namespace

// Test names and messages show the difficulty by name.
void PrintTo(Difficulty diff, std::ostream* out) {
    *out << DifficultyName(diff);
}

namespace {

class LevelSetTest : public ::testing::TestWithParam<Difficulty> {};

TEST_P(LevelSetTest, FolderHoldsExactlyTheNumberedLevels) {
    const Difficulty diff = GetParam();
    const std::filesystem::path folder = kLevels / std::string(DifficultyName(diff));
    std::set<std::string> found;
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
        ASSERT_EQ(level.error, "");
        EXPECT_TRUE(level.finishedInTime) << "the search ran longer than the guard";
        EXPECT_TRUE(level.withinBounds) << "the game would play it without all its hints";
        ASSERT_EQ(level.solutions.size(), 1u);
        ExpectSolutionFitsTheLevel(*level.field, *level.solutions.front());
    }
}

// Difficulty grows: the last levels fill more of the field and give each number more ways
// to go than the first ones.
TEST_P(LevelSetTest, LaterLevelsAreLongerAndLessObvious) {
    const Difficulty diff = GetParam();
    const std::int32_t fifth = LevelCount(diff) / 5;
    const auto measure = [&](std::int32_t from) {
        std::int32_t pathCells = 0;
        std::size_t candidates = 0;
        for (std::int32_t number = from; number < from + fifth; ++number) {
            LevelReadResult read = LoadLevelFile(LevelFile(diff, number), diff);
            if (!std::holds_alternative<Level>(read)) {
                ADD_FAILURE() << std::get<LevelError>(read).ToString();
                continue;
            }
            Level level = std::get<Level>(std::move(read));
            for (StartPoint& start : level.PathOptions) {
                pathCells += start.Value;
                std::vector<Point> points{start.LocPoint};
                start.CalculateOptions(points, level.field);
                candidates += start.Paths.size();
            }
        }
        return std::pair{pathCells, candidates};
    };
    const auto [firstCells, firstCandidates] = measure(1);
    const auto [lastCells, lastCandidates] = measure(LevelCount(diff) - fifth + 1);
    EXPECT_GT(lastCells, 2 * firstCells);
    EXPECT_GT(lastCandidates, 2 * firstCandidates);
}

std::string DifficultyTestName(const ::testing::TestParamInfo<Difficulty>& param) {
    return std::string(DifficultyName(param.param));
}

INSTANTIATE_TEST_SUITE_P(AllDifficulties, LevelSetTest, ::testing::ValuesIn(kAllDifficulties),
                         DifficultyTestName);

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
