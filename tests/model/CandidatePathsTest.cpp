/*
 * Checks the candidate paths listed for each numbered start of a level. Prepare turns level text
 * and a difficulty into a list of StartPoints, each with its Paths; the tests look a start up by
 * its cell and compare its candidates as text, order included. The difficulty matters: bridges
 * restrict turning only in Bridges levels, and candidates are pruned against each other in Classic
 * but not in Bridges or Greedy. Cells are written row-column, counted from 0.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "LevelFixture.h"
#include "model/CandidatePaths.h"

namespace corvela {
namespace {

using testing::Cells;
using testing::FindStart;
using testing::MustRead;
using testing::Prepare;

// Gives one text per candidate, in list order, so that a single comparison covers both content and
// order. The start cell is not in the text: a 2 at 1-1 going up reads "0-1".
std::vector<std::string> CandidateCells(const StartPoint& start) {
    std::vector<std::string> cells;
    for (const auto& path : start.Paths) {
        cells.push_back(Cells(*path));
    }
    return cells;
}

// A number counts the cells of its path, start included, so a 2 takes one step and must land on an
// endpoint. The 2 at 4-0 has only empty neighbours: it stays in the list, with no paths.
TEST(CandidatePathsTest, TwoTakesEachAdjacentEndpoint) {
    const auto level =
        Prepare("0 +1 0 0 0\n+1 2 +1 0 0\n0 +1 0 0 0\n0 0 0 0 0\n2 0 0 0 0", Difficulty::Bridges5);
    const StartPoint* centre = FindStart(*level.pathOptions, {1, 1});
    const StartPoint* lonely = FindStart(*level.pathOptions, {4, 0});
    ASSERT_TRUE(centre && lonely);
    EXPECT_EQ(CandidateCells(*centre), (std::vector<std::string>{"0-1", "2-1", "1-0", "1-2"}));
    EXPECT_TRUE(lonely->Paths.empty());
}

TEST(CandidatePathsTest, NeighbourOrderIsAboveBelowLeftRight) {
    // A 3 in the corner reaches the diagonal endpoint through either neighbour.
    const auto level =
        Prepare("3 0 0 0 0\n0 +1 0 0 0\n0 0 0 0 0\n0 0 0 0 0\n0 0 0 0 0", Difficulty::Bridges5);
    const StartPoint& three = level.pathOptions->front();
    EXPECT_EQ(CandidateCells(three), (std::vector<std::string>{"1-0 1-1", "0-1 1-1"}));
    const Path& first = *three.Paths.front();
    EXPECT_EQ(first.StartValue, 3);
    EXPECT_EQ(first.startPoint, Point(0, 0));
    // An endpoint written +1 gives its paths an EndValue of 2.
    EXPECT_EQ(first.EndValue, 2);
}

TEST(CandidatePathsTest, CandidatesAreSelfAvoidingAndPassOnlyEmptyCells) {
    const char* text =
        "0 0 0 0 0 0\n0 5 0 +1 0 0\n0 0 3 0 0 0\n0 +1 0 0 +2 0\n0 0 0 0 0 0\n0 0 0 0 0 0";
    for (const Difficulty diff : {Difficulty::Classic6, Difficulty::Greedy6}) {
        // The level as read serves as the reference for what each cell on a path holds, apart from
        // the prepared one under test.
        const Level read = MustRead(text, diff);
        const auto level = Prepare(text, diff);
        for (const StartPoint& start : *level.pathOptions) {
            // Without this check a start with no paths would pass, as the loop below would have
            // nothing to look at.
            EXPECT_FALSE(start.Paths.empty())
                << start.LocPoint.ToString() << " in " << DifficultyName(diff);
            for (const auto& path : start.Paths) {
                SCOPED_TRACE(path->ToString());
                // midPoints leaves out the start but includes the endpoint, so a 5 has four of
                // them.
                ASSERT_EQ(static_cast<std::int32_t>(path->midPoints.size()), start.Value - 1);
                // The start cell is entered first, so a path that returns to it fails the insert
                // below.
                std::set<std::pair<int, int>> seen{{start.LocPoint.X, start.LocPoint.Y}};
                Point previous = start.LocPoint;
                for (std::size_t i = 0; i < path->midPoints.size(); ++i) {
                    const Point p = path->midPoints[i];
                    EXPECT_EQ(std::abs(p.X - previous.X) + std::abs(p.Y - previous.Y), 1);
                    EXPECT_TRUE(seen.insert({p.X, p.Y}).second);
                    const bool last = i + 1 == path->midPoints.size();
                    // This holds in both directions: the last cell must be an endpoint and no
                    // earlier cell may be one.
                    EXPECT_EQ(read.field.Cell(p).IsEnd, last);
                    if (!last) {
                        EXPECT_EQ(read.field.Cell(p).Value, 0);
                    }
                    previous = p;
                }
            }
        }
    }
}

// Row 2: a 3, a bridge, then an endpoint straight on; endpoints above and below the bridge.
constexpr const char* kBridgeTurn = "0 0 0 0 0\n0 +1 0 0 0\n3 bh +1 0 0\n0 +1 0 0 0\n0 0 0 0 0";

// From 2-0 the 3 steps onto the bridge at 2-1 and may only go on to 2-2, which leaves three
// candidates. In Greedy the turns to 1-1 and 3-1 are added, in the usual neighbour order, which
// makes five.
TEST(CandidatePathsTest, BridgesAreCrossedStraightOnlyInBridgesLevels) {
    const auto bridges = Prepare(kBridgeTurn, Difficulty::Bridges5);
    const StartPoint* three = FindStart(*bridges.pathOptions, {2, 0});
    ASSERT_NE(three, nullptr);
    EXPECT_EQ(CandidateCells(*three), (std::vector<std::string>{"1-0 1-1", "3-0 3-1", "2-1 2-2"}));

    // Elsewhere a bridge token is an ordinary empty cell and may be turned on.
    const auto greedy = Prepare(kBridgeTurn, Difficulty::Greedy5);
    const StartPoint* free = FindStart(*greedy.pathOptions, {2, 0});
    ASSERT_NE(free, nullptr);
    EXPECT_EQ(CandidateCells(*free),
              (std::vector<std::string>{"1-0 1-1", "3-0 3-1", "2-1 1-1", "2-1 3-1", "2-1 2-2"}));
}

TEST(CandidatePathsTest, SortedByCandidateCountStably) {
    // Row-major order: the 4 (many ways), then two 2s with one way each.
    const auto level =
        Prepare("0 0 0 0 0\n0 4 0 0 0\n0 0 0 +1 2\n0 0 0 0 0\n+1 2 0 0 0", Difficulty::Bridges5);
    const PathOptionList& options = *level.pathOptions;
    ASSERT_EQ(options.size(), 3u);
    // The two 2s tie with one candidate each, so 2-4 stays ahead of 4-1 as in the level text.
    EXPECT_EQ(options[0].LocPoint, Point(2, 4));
    EXPECT_EQ(options[1].LocPoint, Point(4, 1));
    EXPECT_EQ(options[2].LocPoint, Point(1, 1));
    EXPECT_GT(options[2].Paths.size(), 1u);
}

// The 3 at 0-0 can only go 0-1 then 0-2; the 3 at 1-1 could also use 0-1.
constexpr const char* kForcedCell = "3 0 +1 0 0\n+1 3 0 0 0\n0 0 +1 0 0\n0 0 0 0 0\n0 0 0 0 0";

// Unpruned, the 3 at 1-1 has four ways: 0-1 0-2, 2-1 2-2, 1-2 0-2 and 1-2 2-2. The corner's only
// way takes 0-1 and 0-2, so Classic drops the first and third and keeps the two that end at 2-2.
// Bridges and Greedy keep all four.
TEST(CandidatePathsTest, ClassicPruningDropsWhatCrossesEveryWayOfAnotherNumber) {
    const auto unpruned = Prepare(kForcedCell, Difficulty::Bridges5);
    const StartPoint* before = FindStart(*unpruned.pathOptions, {1, 1});
    ASSERT_NE(before, nullptr);
    const auto all = CandidateCells(*before);
    EXPECT_NE(std::find(all.begin(), all.end(), "0-1 0-2"), all.end());

    const auto classic = Prepare(kForcedCell, Difficulty::Classic5);
    const StartPoint* corner = FindStart(*classic.pathOptions, {0, 0});
    const StartPoint* after = FindStart(*classic.pathOptions, {1, 1});
    ASSERT_TRUE(corner && after);
    EXPECT_EQ(CandidateCells(*corner), (std::vector<std::string>{"0-1 0-2"}));
    std::vector<std::string> kept;
    for (const std::string& cells : all) {
        // Searching the text is exact here, because rows and columns of a 5 by 5 level are single
        // digits.
        if (cells.find("0-1") == std::string::npos && cells.find("0-2") == std::string::npos) {
            kept.push_back(cells);
        }
    }
    EXPECT_EQ(CandidateCells(*after), kept);

    const auto greedy = Prepare(kForcedCell, Difficulty::Greedy5);
    EXPECT_EQ(CandidateCells(*FindStart(*greedy.pathOptions, {1, 1})), all);
}

// The 2 at 0-0 has no endpoint beside it. Crossing every way of a number that has none is true of
// any path, so the 2 at 4-4 loses its one candidate, 3-4, as well.
TEST(CandidatePathsTest, ANumberWithoutWaysEmptiesTheOthersInClassic) {
    const auto level =
        Prepare("2 0 0 0 0\n0 0 0 0 0\n0 0 0 0 0\n0 0 0 0 +1\n0 0 0 0 2", Difficulty::Classic5);
    for (const StartPoint& start : *level.pathOptions) {
        EXPECT_TRUE(start.Paths.empty()) << start.LocPoint.ToString();
    }
}

}  // namespace
}  // namespace corvela
