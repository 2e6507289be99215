/*
 * Plays shipped levels of three kinds from the first path to the completion panel, drawing a
 * solution that the game's own search found. Each test then compares the counters, the stars, the
 * stored progress and the endpoints with those of a finished level.
 */
#include <gtest/gtest.h>

#include "PlayTestSupport.h"
#include "platform/ui/PositionTween.h"
#include "shell/Progress.h"

namespace corvela::testing {
namespace {

struct ShippedLevel {
    Difficulty diff;
    std::int32_t level;
};

void PrintTo(const ShippedLevel& c, std::ostream* out) {
    *out << DifficultyName(c.diff) << " level " << c.level;
}

// PlayScreenTest is already a test fixture, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class WholeLevel : public PlayScreenTest, public ::testing::WithParamInterface<ShippedLevel> {};

// The drawing rules and the search must agree: every path of a solution the game finds can be
// drawn by hand, one after another, and together they finish the level.
TEST_P(WholeLevel, PlayedAlongItsSolutionEndsOnTheCompletionPanel) {
    const ShippedLevel& c = GetParam();
    prefs.SetInt("Rated", 1);
    Open(c.diff, c.level);
    // A fatal failure inside the helper leaves just the helper, so this macro is needed to end the
    // test there as well.
    ASSERT_NO_FATAL_FAILURE(PlayFirstSolution());
    const std::string count = std::to_string(Game::Paths.size());
    EXPECT_EQ(Screen().pathCountLabel->Text(), count + "/" + count);
    // One move for each pair means that no path was drawn twice, which goes with the three stars
    // below.
    EXPECT_EQ(Game::MoveCount, Game::PairCount);
    backend.Advance(1.0);
    const auto& slide = *Screen().CompletePanel->GetComponent<ui::PositionTween>();
    EXPECT_EQ(Screen().CompletePanel->LocalPosition(), slide.To());
    EXPECT_TRUE(Shown(Screen().Stars3));
    EXPECT_EQ(prefs.GetInt(LevelStarsKey(c.diff, c.level)), 3);
    // Game::Level has already moved on to the next level, which is why the stars are looked up
    // under c.level.
    EXPECT_EQ(Game::Level, c.level + 1);
    for (const auto& row : Game::GameFieldCells) {
        for (const Cell* cell : row) {
            if (cell->IsEnd) {
                EXPECT_EQ(cell->InputRlyUsed, cell->InputCount) << cell->Object().Name();
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, WholeLevel,
                         ::testing::Values(ShippedLevel{Difficulty::Classic5, 2},
                                           ShippedLevel{Difficulty::Classic8, 150},
                                           ShippedLevel{Difficulty::Bridges6, 12},
                                           ShippedLevel{Difficulty::Bridges8, 75},
                                           ShippedLevel{Difficulty::Greedy5, 30},
                                           ShippedLevel{Difficulty::Greedy8, 50}));

}  // namespace
}  // namespace corvela::testing
