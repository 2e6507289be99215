#include <gtest/gtest.h>

#include "LevelFixture.h"
#include "RandomLevels.h"
#include "model/CrossingKey.h"
#include "model/Path.h"

namespace corvela {
namespace {

using testing::MustRead;

Path MakePath(std::int32_t n, Point start, std::vector<Point> mids) {
    Path path(n);
    path.startPoint = start;
    path.midPoints = std::move(mids);
    return path;
}

UsedCountSource Used(std::int32_t count) {
    return [count](const Point&) { return count; };
}

// A bridge at 2-2 with a horizontal and a vertical way over it; an endpoint for two at 4-4.
constexpr const char* kCrossing = "0 0 4 0 0\n0 0 0 0 0\n4 0 bh 0 +1\n0 0 +1 0 0\n0 0 0 3 +2";

TEST(CrossingTest, SharedBridgeOnlyInBridgesLevels) {
    const Path horizontal = MakePath(5, {2, 0}, {{2, 1}, {2, 2}, {2, 3}, {2, 4}});
    const Path vertical = MakePath(4, {0, 2}, {{1, 2}, {2, 2}, {3, 2}});
    const struct {
        Difficulty diff;
        bool crossed;
    } cases[] = {
        {Difficulty::Bridges5, false}, {Difficulty::Classic5, true}, {Difficulty::Greedy5, true}};
    for (const auto& c : cases) {
        const Level level = MustRead(kCrossing, c.diff);
        EXPECT_EQ(Path::IsCrossed(horizontal, vertical, level.field, Used(0)), c.crossed)
            << DifficultyName(c.diff);
    }
}

TEST(CrossingTest, GreedyEndpointWithRoom) {
    const Path a = MakePath(4, {4, 3}, {{3, 3}, {3, 4}, {4, 4}});
    const Path b = MakePath(2, {3, 4}, {{4, 4}});
    const Path c = MakePath(2, {2, 3}, {{2, 4}});
    const Path d = MakePath(2, {1, 4}, {{2, 4}});
    const Level greedy = MustRead(kCrossing, Difficulty::Greedy5);
    const Level classic = MustRead(kCrossing, Difficulty::Classic5);
    const struct {
        const Level& level;
        const Path& p1;
        const Path& p2;
        std::int32_t used;
        bool crossed;
    } cases[] = {
        {greedy, a, b, 0, false},
        {greedy, a, b, 1, false},
        {greedy, a, b, 2, true},
        {greedy, c, d, 0, true},                              // the endpoint at 2-4 takes one path
        {classic, a, b, 0, true},                             // only Greedy endpoints take several
        {greedy, a, MakePath(2, {3, 3}, {{3, 4}}), 0, true},  // a shared cell, not the end
    };
    for (const auto& row : cases) {
        EXPECT_EQ(Path::IsCrossed(row.p1, row.p2, row.level.field, Used(row.used)), row.crossed)
            << row.p1.ToString() << " / " << row.p2.ToString() << " used " << row.used;
    }
}

TEST(CrossingTest, SameNumberAlwaysCrosses) {
    const Level level = MustRead(kCrossing, Difficulty::Bridges5);
    const Path up = MakePath(2, {4, 3}, {{3, 3}});
    const Path right = MakePath(2, {4, 3}, {{4, 4}});
    EXPECT_TRUE(Path::IsCrossed(up, right, level.field, Used(0)));
    EXPECT_FALSE(Path::IsCrossed(up, MakePath(2, {0, 0}, {{0, 1}}), level.field, Used(0)));
}

// The search and the pruning test candidates through their keys; on every pair of
// candidates of random levels, and any used count, the keys must agree with the rule.
TEST(CrossingTest, KeysAgreeWithTheRuleOnAllCandidatePairs) {
    std::size_t pairs = 0;
    for (const Difficulty diff : kAllDifficulties) {
        for (std::uint32_t seed = 0; seed < 40; ++seed) {
            const auto level = testing::Prepare(testing::RandomLevelText(diff, seed), diff);
            const CrossingRule rule(*level.field);
            std::vector<std::shared_ptr<const Path>> all;
            for (const StartPoint& start : *level.pathOptions) {
                all.insert(all.end(), start.Paths.begin(), start.Paths.end());
            }
            for (const auto& p1 : all) {
                for (const auto& p2 : all) {
                    for (std::int32_t used = 0; used <= 3; ++used) {
                        ++pairs;
                        ASSERT_EQ(rule.Crosses(rule.KeyOf(*p1), rule.KeyOf(*p2), used),
                                  Path::IsCrossed(*p1, *p2, *level.field, Used(used)))
                            << DifficultyName(diff) << " seed " << seed << ": " << p1->ToString()
                            << "/ " << p2->ToString() << "used " << used;
                    }
                }
            }
        }
    }
    EXPECT_GT(pairs, 10000u);  // the random levels must give the comparison something to do
}

}  // namespace
}  // namespace corvela
