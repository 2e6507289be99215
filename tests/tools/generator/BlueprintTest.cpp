/*
 * Tests the editable level plan of the generator: bridges and paths are placed on a field, paths
 * are reshaped, and the result is written as the text of a level. Cells are numbered row by row
 * from zero, so on a 5 x 5 field cell 12 is row 2, column 2. In the text a path's first cell
 * carries its length, its last cell a "+" count, and the cells between stay 0.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "Blueprint.h"

namespace corvela::generator {
namespace {

struct TextCase {
    const char* name;
    Difficulty diff;
    std::vector<std::int32_t> bridges;
    std::vector<std::vector<std::int32_t>> paths;  // cells of a 5 x 5 field, start first
    const char* text;
};

// GoogleTest finds this overload by argument type and prints the case name in failures instead of
// the raw struct.
void PrintTo(const TextCase& c, std::ostream* out) {
    *out << c.name;
}

class BlueprintTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(BlueprintTextTest, WritesTheLevelFileTheGameReads) {
    const TextCase& c = GetParam();
    Blueprint blueprint(c.diff);
    // Bridges go in before the paths, because AddPath checks a path against the bridges already on
    // the field.
    for (const std::int32_t cell : c.bridges) {
        blueprint.PlaceBridge(cell);
    }
    for (const auto& path : c.paths) {
        blueprint.AddPath(path);
    }
    EXPECT_EQ(blueprint.Text(), c.text);
}

// A bridge is written as bv when it is crossed only along a column, and as bh when crossed along a
// row or both ways. Endpoints add up: {0, 1, 6} and {12, 11, 6} share cell 6, so row 1, column 1
// reads +2. The case names become part of the test names, so they must be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, BlueprintTextTest,
    ::testing::Values(TextCase{"NumberIsThePathLength",
                               Difficulty::Classic5,
                               {},
                               {{0, 1, 2}, {24, 19}},
                               "3 0 +1 0 0\n0 0 0 0 0\n0 0 0 0 0\n0 0 0 0 +1\n0 0 0 0 2\n"},
                      TextCase{"BridgeCrossedAcross",
                               Difficulty::Bridges5,
                               {12},
                               {{11, 12, 13}},
                               "0 0 0 0 0\n0 0 0 0 0\n0 3 bh +1 0\n0 0 0 0 0\n0 0 0 0 0\n"},
                      TextCase{"BridgeCrossedAlongIsTurned",
                               Difficulty::Bridges5,
                               {12},
                               {{7, 12, 17}},
                               "0 0 0 0 0\n0 0 3 0 0\n0 0 bv 0 0\n0 0 +1 0 0\n0 0 0 0 0\n"},
                      TextCase{"BridgeCrossedBothWays",
                               Difficulty::Bridges5,
                               {12},
                               {{17, 12, 7}, {13, 12, 11}},
                               "0 0 0 0 0\n0 0 +1 0 0\n0 +1 bh 3 0\n0 0 3 0 0\n0 0 0 0 0\n"},
                      TextCase{"UncrossedBridgeIsLeftOut",
                               Difficulty::Bridges5,
                               {12},
                               {{0, 1}},
                               "2 +1 0 0 0\n0 0 0 0 0\n0 0 0 0 0\n0 0 0 0 0\n0 0 0 0 0\n"},
                      TextCase{"SharedEndpointTakesItsPaths",
                               Difficulty::Greedy5,
                               {},
                               {{0, 1, 6}, {12, 11, 6}},
                               "3 0 0 0 0\n0 +2 0 0 0\n0 0 3 0 0\n0 0 0 0 0\n0 0 0 0 0\n"}),
    [](const ::testing::TestParamInfo<TextCase>& param) { return std::string(param.param.name); });

TEST(BlueprintTest, ReshapingKeepsEveryPathWhole) {
    Blueprint blueprint(Difficulty::Classic5);
    blueprint.AddPath({0, 1, 2, 3, 4});
    // Cell 5 goes in front of cell 0, giving 5 0 1 2 3 4.
    blueprint.ExtendPath(0, true, 5);   // the number moves below its old cell
    blueprint.ExtendPath(0, false, 9);  // the endpoint moves below its old cell
    // The index names the last cell the first part keeps: position 2 holds cell 1, so cell 2
    // starts the new path.
    blueprint.SplitPath(0, 2);          // 5 0 1 | 2 3 4 9
    blueprint.FlipPath(1);              // 9 4 3 2
    EXPECT_EQ(blueprint.Paths(), (std::vector<std::vector<std::int32_t>>{{5, 0, 1}, {9, 4, 3, 2}}));
    // The flipped path now starts at cell 9, so its number 4 stands there and its +1 at cell 2.
    EXPECT_EQ(blueprint.Text(), "0 +1 +1 0 0\n3 0 0 0 4\n0 0 0 0 0\n0 0 0 0 0\n0 0 0 0 0\n");
    EXPECT_EQ(blueprint.CoveredCells(), 7);
}

TEST(BlueprintTest, RefusesWhatNoLevelMayHold) {
    Blueprint blueprint(Difficulty::Bridges5);
    EXPECT_THROW(blueprint.PlaceBridge(2), std::logic_error) << "a bridge on the border";
    blueprint.PlaceBridge(12);
    // Entering from 11 and leaving to 7 turns from row to column. The refused path must leave
    // nothing behind, since the next call uses cells 11 and 12 again.
    EXPECT_THROW(blueprint.AddPath({11, 12, 7}), std::logic_error) << "turning on a bridge";
    blueprint.AddPath({11, 12, 13});
    EXPECT_THROW(blueprint.AddPath({13, 14}), std::logic_error) << "starting on a taken cell";
    EXPECT_THROW(blueprint.AddPath({10, 11}), std::logic_error) << "ending on a start number";
}

}  // namespace
}  // namespace corvela::generator
