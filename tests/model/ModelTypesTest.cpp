/*
 * Fixes the behaviour of the model's basic types: equality, hashes and texts of points, paths and
 * solutions, the difficulty table, level resource paths, cell positions and the packed list of
 * solutions. Most tests compare hand-made values with literals. The records test works out its
 * expected indices from a formula instead, and follows them from the candidate table through
 * SolutionList into the stored records, the snapshot and a reordering. Candidates are set there
 * before the first solution is added, because a solution is stored as indices into them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "model/CellModel.h"
#include "model/Difficulty.h"
#include "model/FieldGeometry.h"
#include "model/LevelReader.h"
#include "model/Path.h"
#include "model/Solution.h"
#include "model/SolutionList.h"

namespace corvela {
namespace {

// The start is kept apart from the mid points, and the last mid point is the path's end. A path of
// n cells thus has n - 1 mid points, though some tests break this on purpose to make paths differ.
Path MakePath(std::int32_t n, Point start, std::vector<Point> mids, std::int32_t endValue = 0) {
    Path path(n);
    path.startPoint = start;
    path.midPoints = std::move(mids);
    path.EndValue = endValue;
    return path;
}

TEST(PointTest, EqualityIsByCoordinates) {
    const std::vector<Point> points{{1, 2}, {3, 4}};
    const Point other(3, 4);
    EXPECT_NE(std::find(points.begin(), points.end(), other), points.end());
    EXPECT_TRUE(Point(3, 4).Equals(other));
    EXPECT_FALSE(Point(4, 3).Equals(other));
    // Mirrored points share a hash, so an equal hash does not prove equal points and a lookup must
    // still compare them.
    EXPECT_EQ(Point(4, 3).GetHashCode(), other.GetHashCode());
}

TEST(PointTest, ToStringIsRowDashColumn) {
    EXPECT_EQ(Point(0, 7).ToString(), "0-7");
    EXPECT_EQ(Point(2, 3).ToString(), "2-3");
}

// Equal paths can have different hashes when their end values differ. A hash container using both
// functions could therefore keep a and b as two entries.
TEST(PathTest, EqualityIgnoresEndValueButHashDoesNot) {
    const Path a = MakePath(3, {0, 0}, {{0, 1}, {0, 2}}, 2);
    const Path b = MakePath(3, {0, 0}, {{0, 1}, {0, 2}}, 0);
    EXPECT_TRUE(a.Equals(b));
    EXPECT_NE(a.GetHashCode(), b.GetHashCode());
}

// Each line changes one part: the number, the start, the count of mid points, then a single mid
// point. In the third, one list is the beginning of the other, so comparing only the cells they
// share would not be enough.
TEST(PathTest, EqualityComparesEveryPart) {
    const Path base = MakePath(3, {0, 0}, {{0, 1}, {0, 2}});
    EXPECT_FALSE(base.Equals(MakePath(4, {0, 0}, {{0, 1}, {0, 2}})));
    EXPECT_FALSE(base.Equals(MakePath(3, {1, 0}, {{0, 1}, {0, 2}})));
    EXPECT_FALSE(base.Equals(MakePath(3, {0, 0}, {{0, 1}})));
    EXPECT_FALSE(base.Equals(MakePath(3, {0, 0}, {{1, 1}, {0, 2}})));
}

// The start point is left out, and the number and each mid point are followed by a blank, so a
// path without mid points still ends in one.
TEST(PathTest, ToStringEndsWithABlank) {
    EXPECT_EQ(MakePath(3, {0, 0}, {{0, 1}, {0, 2}}).ToString(), "3 0-1 0-2 ");
    EXPECT_EQ(MakePath(2, {0, 0}, {}).ToString(), "2 ");
}

// With a single mid point the cell before the end is the start itself, here 4-4. With three it is
// the second mid point, 1-1.
TEST(PathTest, PreEndPoint) {
    EXPECT_EQ(MakePath(2, {4, 4}, {{4, 3}}).PreEndPoint(), Point(4, 4));
    EXPECT_EQ(MakePath(4, {0, 0}, {{0, 1}, {1, 1}, {1, 2}}).PreEndPoint(), Point(1, 1));
}

TEST(SolutionTest, EqualsComparesPathsInOrder) {
    auto p = std::make_shared<const Path>(MakePath(2, {0, 0}, {{0, 1}}));
    auto q = std::make_shared<const Path>(MakePath(2, {4, 4}, {{4, 3}}));
    Solution a;
    a.Paths = {p, q};
    Solution b;
    // These are copies at other addresses, so a and b are equal only if the paths are compared by
    // content and not by pointer.
    b.Paths = {std::make_shared<const Path>(*p), std::make_shared<const Path>(*q)};
    // FitPaths takes no part in equality but does count in the hash: two paths and 0 give 2, two
    // paths and 3 give 5.
    b.FitPaths = 3;
    Solution swapped;
    swapped.Paths = {q, p};
    EXPECT_TRUE(a.Equals(b));
    EXPECT_FALSE(a.Equals(swapped));
    EXPECT_EQ(a.GetHashCode(), 2);
    EXPECT_EQ(b.GetHashCode(), 5);
}

TEST(CellModelTest, NewCellTakesOnePath) {
    const CellModel cell;
    EXPECT_EQ(cell.InputCount, 1);
    EXPECT_EQ(cell.Value, 0);
    EXPECT_FALSE(cell.IsEnd || cell.IsBridge || cell.Used || cell.Pressed || cell.Opened);
}

// One difficulty with everything the lookup functions must return for it.
struct DifficultyRow {
    Difficulty diff;
    const char* name;
    // This number also appears in level resource paths, so changing it would change which level
    // files are looked up.
    std::int32_t value;
    Pack pack;
    std::int32_t size;
    float scale;
};

TEST(DifficultyTest, Table) {
    const DifficultyRow rows[] = {
        {Difficulty::Classic5, "Classic5", 1, Pack::Classic, 5, 1.18f},
        {Difficulty::Classic6, "Classic6", 2, Pack::Classic, 6, 1.0f},
        {Difficulty::Classic7, "Classic7", 3, Pack::Classic, 7, 0.85f},
        {Difficulty::Classic8, "Classic8", 4, Pack::Classic, 8, 0.73f},
        {Difficulty::Bridges5, "Bridges5", 5, Pack::Bridges, 5, 1.18f},
        {Difficulty::Bridges6, "Bridges6", 6, Pack::Bridges, 6, 1.0f},
        {Difficulty::Bridges7, "Bridges7", 7, Pack::Bridges, 7, 0.85f},
        {Difficulty::Bridges8, "Bridges8", 8, Pack::Bridges, 8, 0.73f},
        {Difficulty::Greedy5, "Greedy5", 9, Pack::Greedy, 5, 1.18f},
        {Difficulty::Greedy6, "Greedy6", 10, Pack::Greedy, 6, 1.0f},
        {Difficulty::Greedy7, "Greedy7", 11, Pack::Greedy, 7, 0.85f},
        {Difficulty::Greedy8, "Greedy8", 12, Pack::Greedy, 8, 0.73f},
    };
    for (const DifficultyRow& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(DifficultyName(row.diff), row.name);
        EXPECT_EQ(DifficultyFromName(row.name), row.diff);
        EXPECT_EQ(ToInt(row.diff), row.value);
        EXPECT_EQ(PackOf(row.diff), row.pack);
        EXPECT_EQ(GetFieldSize(row.diff), row.size);
        // FieldScale returns an optional, so this is an exact comparison and not one within a
        // float tolerance.
        EXPECT_EQ(FieldScale(row.diff), row.scale);
    }
}

TEST(DifficultyTest, ValuesOutsideTheTable) {
    // The values just below and just above the table, and a negative one.
    for (const std::int32_t value : {0, 13, -1}) {
        const auto diff = static_cast<Difficulty>(value);
        // The size falls back to 5 while the other lookups come back empty, so a size alone does
        // not show that a difficulty is valid.
        EXPECT_EQ(GetFieldSize(diff), 5);
        EXPECT_EQ(DifficultyName(diff), "");
        EXPECT_EQ(PackOf(diff), std::nullopt);
        EXPECT_EQ(FieldScale(diff), std::nullopt);
        EXPECT_EQ(DifficultyFromInt(value), std::nullopt);
    }
    // Names are matched with their case.
    EXPECT_EQ(DifficultyFromName("classic5"), std::nullopt);
}

// The last part begins with the difficulty's number, not its field size: Greedy8 gives 12, and the
// level number follows.
TEST(LevelPathTest, ResourcePathFormula) {
    EXPECT_EQ(LevelResourcePath(Difficulty::Bridges6, 12), "Levels/Bridges6/6-12");
    EXPECT_EQ(LevelResourcePath(Difficulty::Greedy8, 1), "Levels/Greedy8/12-1");
}

// Odd sizes count whole cell steps from the centre to the outermost cell, even sizes count half
// steps. For 5 that is 2 steps of 66.8, or 133.6; for 6 it is 5 half steps of 33.4, or 167.
TEST(FieldGeometryTest, Coefficients) {
    EXPECT_EQ(GetCofOdd(3), 1);
    EXPECT_EQ(GetCofOdd(5), 2);
    EXPECT_EQ(GetCofOdd(7), 3);
    EXPECT_EQ(GetCofEven(4), 3);
    EXPECT_EQ(GetCofEven(6), 5);
    EXPECT_EQ(GetCofEven(8), 7);
    EXPECT_FLOAT_EQ(FieldCentreOffset(5), 133.6f);
    EXPECT_FLOAT_EQ(FieldCentreOffset(6), 167.0f);
    EXPECT_FLOAT_EQ(FieldCentreOffset(7), 200.4f);
    EXPECT_FLOAT_EQ(FieldCentreOffset(8), 233.8f);
}

// Rows run downwards while y grows upwards, and the whole field is shifted up by 20: for size 5
// the top row is at 133.6 + 20 and the bottom row at -133.6 + 20.
TEST(FieldGeometryTest, CornerCells) {
    const CellPosition topLeft5 = CellLocalPosition(0, 0, 5);
    const CellPosition bottomRight5 = CellLocalPosition(4, 4, 5);
    const CellPosition topLeft8 = CellLocalPosition(0, 0, 8);
    EXPECT_FLOAT_EQ(topLeft5.x, -133.6f);
    EXPECT_FLOAT_EQ(topLeft5.y, 153.6f);
    EXPECT_FLOAT_EQ(bottomRight5.x, 133.6f);
    EXPECT_FLOAT_EQ(bottomRight5.y, -113.6f);
    EXPECT_FLOAT_EQ(topLeft8.x, -233.8f);
    EXPECT_FLOAT_EQ(topLeft8.y, 253.8f);
}

// Records keep every index of any width, in order across blocks, give back the shared paths,
// and a reordering is stable and moves whole records.
TEST(SolutionRecordsTest, KeepIndicesOfEveryWidthAndReorderStably) {
    // The longest candidate list of a level and the bytes each index then takes.
    struct Case {
        std::size_t mostCandidates;
        std::size_t bytesPerIndex;
    };
    // Indices start at 0, so 256 candidates end at 255 and fit one byte, while 257 need two. The
    // same step lies between 65536 and 65537, where the width goes from two bytes to four.
    for (const Case c : {Case{3, 1}, Case{256, 1}, Case{257, 2}, Case{65536, 2}, Case{65537, 4}}) {
        constexpr std::size_t kNumbers = 40;
        auto candidates = std::make_shared<SolutionCandidates>(kNumbers);
        for (std::size_t number = 0; number < kNumbers; ++number) {
            // Only the last number has many candidates: the widest decides.
            const std::size_t count = number + 1 == kNumbers ? c.mostCandidates : 2;
            for (std::size_t i = 0; i < count; ++i) {
                // Different numbers keep the candidates of one start distinct by content, which
                // the lookup by path further down depends on.
                auto path = std::make_shared<Path>(static_cast<std::int32_t>(i + 1));
                path->startPoint = Point(static_cast<std::int32_t>(number), 0);
                (*candidates)[number].push_back(std::move(path));
            }
        }
        // All indices of a record share one width. With 257 candidates a record takes 40 * 2 = 80
        // bytes, although 39 of its numbers have only two candidates.
        EXPECT_EQ(SolutionRecords::RecordBytes(kNumbers, c.mostCandidates),
                  kNumbers * c.bytesPerIndex);
        SolutionList list;
        list.SetCandidates(candidates);
        // Enough solutions for several blocks of memory.
        constexpr std::size_t kSolutions = 5000;
        // Recomputes any stored index, so no second table is needed. The last number spreads over
        // its whole list; the others take one bit of the solution's position. Solution 5 chooses
        // 1, 0, 1 for the first three numbers, and number 12 repeats number 0.
        const auto choice = [&](std::size_t solution, std::size_t number) {
            return number + 1 == kNumbers ? (solution * 7919) % c.mostCandidates
                                          : (solution >> (number % 12)) & 1;
        };
        // One buffer is overwritten for each solution, so Add must have taken the indices by the
        // time it returns.
        std::vector<std::size_t> chosen(kNumbers);
        for (std::size_t s = 0; s < kSolutions; ++s) {
            for (std::size_t n = 0; n < kNumbers; ++n) {
                chosen[n] = choice(s, n);
            }
            list.Add(chosen);
        }
        ASSERT_EQ(list.Count(), kSolutions);
        // Taken before the reordering below, so its positions are still those in which the
        // solutions were added.
        const auto snapshot = list.Snapshot();
        list.WithLock([&](SolutionRecords& records) {
            EXPECT_EQ(records.Bytes(), kSolutions * kNumbers * c.bytesPerIndex);
            for (std::size_t s = 0; s < kSolutions; s += 37) {
                for (std::size_t n = 0; n < kNumbers; ++n) {
                    ASSERT_EQ(records.Choice(s, n), choice(s, n)) << s << " " << n;
                    // This compares shared pointers: an equal copy of the candidate would fail.
                    ASSERT_EQ(snapshot[s]->Paths[n], (*candidates)[n][choice(s, n)]);
                }
            }
            // The way back from a path to its index, tried on the last candidate because it has
            // the highest index the width must hold.
            EXPECT_EQ(records.CandidateOf(kNumbers - 1, *(*candidates)[kNumbers - 1].back()),
                      c.mostCandidates - 1);
            // By the first number's choice, ones first; within each, the old order.
            records.StableSortDescending(
                [](const SolutionRecords& r, std::size_t s) { return r.Choice(s, 0); }, 1);
            // Two passes in the old order give the stable result: 1, 3, 5 and so on up to 4999,
            // then 0, 2, 4, so solution 0 ends up at position 2500.
            std::vector<std::size_t> expected;
            for (const std::size_t first : {1U, 0U}) {
                for (std::size_t s = 0; s < kSolutions; ++s) {
                    if (choice(s, 0) == first) {
                        expected.push_back(s);
                    }
                }
            }
            for (std::size_t at = 0; at < kSolutions; at += 13) {
                for (std::size_t n = 0; n < kNumbers; ++n) {
                    ASSERT_EQ(records.Choice(at, n), choice(expected[at], n)) << at << " " << n;
                }
            }
        });
    }
}

}  // namespace
}  // namespace corvela
