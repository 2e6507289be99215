/*
 * Checks how LayOutText turns run widths, box height, line spacing and a pivot into a position for
 * each run. The pivot decides both where the block sits around the anchor and how a shorter line
 * aligns inside it, so one parameterised test checks the two together. Separate tests cover an
 * empty line and empty input.
 */
#include <gtest/gtest.h>

#include "layout/TextLayout.h"

namespace corvela::backends {
namespace {

using engine::Vec2;

struct PivotCase {
    engine::Pivot pivot;
    Vec2 topLeft;   // of the block, anchored at (100, 100)
    float secondX;  // where the shorter second line starts
};

class TextLayoutPivotTest : public ::testing::TestWithParam<PivotCase> {};

// Two lines: runs of 30 and 50 pixels, then one of 40; boxes 20 high, lines 25 apart.
TEST_P(TextLayoutPivotTest, PutsThePivotOfTheBlockAtTheAnchor) {
    const TextBlockLayout block =
        LayOutText({{30, 50}, {40}}, 20, 25, GetParam().pivot, {100, 100});
    EXPECT_FLOAT_EQ(block.width, 80);
    // One line step of 25 plus the last box of 20.
    EXPECT_FLOAT_EQ(block.height, 45);
    EXPECT_FLOAT_EQ(block.left, GetParam().topLeft.x);
    EXPECT_FLOAT_EQ(block.top, GetParam().topLeft.y);
    ASSERT_EQ(block.runs.size(), 2U);
    ASSERT_EQ(block.runs[0].size(), 2U);
    EXPECT_FLOAT_EQ(block.runs[0][0].x, block.left);
    EXPECT_FLOAT_EQ(block.runs[0][1].x, block.left + 30);
    EXPECT_FLOAT_EQ(block.runs[0][0].y, block.top);
    EXPECT_FLOAT_EQ(block.runs[1][0].x, GetParam().secondX);
    EXPECT_FLOAT_EQ(block.runs[1][0].y, block.top + 25);
}

// With a block of 80 by 45, Center gives left 100 - 40 = 60 and top 100 - 22.5 = 77.5, and the 40
// pixel line starts at 60 + (80 - 40) / 2 = 80. BottomRight moves that line to 20 + 40 = 60.
INSTANTIATE_TEST_SUITE_P(Pivots, TextLayoutPivotTest,
                         ::testing::Values(PivotCase{engine::Pivot::TopLeft, {100, 100}, 100},
                                           PivotCase{engine::Pivot::Center, {60, 77.5f}, 80},
                                           PivotCase{engine::Pivot::BottomRight, {20, 55}, 60},
                                           PivotCase{engine::Pivot::Left, {100, 77.5f}, 100},
                                           PivotCase{engine::Pivot::Top, {60, 100}, 80}));

TEST(TextLayout, EmptyLinesKeepTheirPlace) {
    const TextBlockLayout block =
        LayOutText({{10}, {}, {10}}, 20, 24, engine::Pivot::TopLeft, {0, 0});
    // Two steps of 24 and one box of 20, so the empty line still takes its step.
    EXPECT_FLOAT_EQ(block.height, 68);
    ASSERT_EQ(block.runs.size(), 3U);
    EXPECT_TRUE(block.runs[1].empty());
    EXPECT_FLOAT_EQ(block.runs[2][0].y, 48);
}

TEST(TextLayout, NoLinesNoBlock) {
    const TextBlockLayout block = LayOutText({}, 20, 24, engine::Pivot::Center, {5, 5});
    EXPECT_TRUE(block.runs.empty());
    EXPECT_FLOAT_EQ(block.width, 0);
}

}  // namespace
}  // namespace corvela::backends
