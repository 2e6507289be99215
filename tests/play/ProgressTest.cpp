/*
 * Checks how progress is read from the preference store: stars, finished levels, hints and the
 * keys they are kept under. The tests write raw numbers under literal keys and read them back
 * through the progress functions, which clamp what makes no sense without changing the store.
 */
#include <gtest/gtest.h>

#include <climits>

#include "fake/MemoryPreferences.h"
#include "platform/PlatformServices.h"
#include "services/StoredCounts.h"
#include "shell/Progress.h"

namespace corvela {
namespace {

// Each test gets its own empty store, installed as the only platform service.
class Progress : public ::testing::Test {
  protected:
    // The body runs after prefs is constructed, and the destructor's body runs before prefs is
    // destroyed, so the installed pointer never outlives the store.
    Progress() { platform::InstallServices({.preferences = &prefs}); }
    ~Progress() override { platform::InstallServices({}); }

    backends::MemoryPreferences prefs;
};

TEST_F(Progress, EachDifficultyHasItsLevelCount) {
    const std::pair<Difficulty, std::int32_t> counts[] = {
        {Difficulty::Classic5, 150}, {Difficulty::Classic8, 150}, {Difficulty::Bridges5, 75},
        {Difficulty::Bridges8, 75},  {Difficulty::Greedy5, 50},   {Difficulty::Greedy8, 50}};
    for (const auto& [diff, count] : counts) {
        EXPECT_EQ(GetLevelCount(diff), count) << DifficultyName(diff);
    }
    // 0 and 13 lie outside the difficulties and give no levels.
    EXPECT_EQ(GetLevelCount(static_cast<Difficulty>(0)), 0);
    EXPECT_EQ(GetLevelCount(static_cast<Difficulty>(13)), 0);
}

// Level 3 has no stars at first, so counting stops at 3 + 2 = 5 and level 4 is left out. Once
// level 3 has one, the sum is 3 + 2 + 1 + 1 = 7.
TEST_F(Progress, StarsAreCountedUpToTheFirstGap) {
    prefs.SetInt("Bridges7lvl1", 3);
    prefs.SetInt("Bridges7lvl2", 2);
    prefs.SetInt("Bridges7lvl4", 1);
    EXPECT_EQ(GetStarsCount(Difficulty::Bridges7), 5);
    prefs.SetInt("Bridges7lvl3", 1);
    EXPECT_EQ(GetStarsCount(Difficulty::Bridges7), 7);
}

// Greedy6 has 50 levels, so the star stored for a 51st is ignored.
TEST_F(Progress, StarsBeyondTheLastLevelAreNotCounted) {
    for (int level = 1; level <= 51; ++level) {
        prefs.SetInt("Greedy6lvl" + std::to_string(level), 1);
    }
    EXPECT_EQ(GetStarsCount(Difficulty::Greedy6), 50);
}

TEST_F(Progress, AnUnknownDifficultyHasNoStars) {
    // A key with no difficulty name in front must not be taken for an unknown difficulty's stars.
    prefs.SetInt("lvl1", 3);
    EXPECT_EQ(GetStarsCount(static_cast<Difficulty>(0)), 0);
    EXPECT_EQ(GetStarsCount(static_cast<Difficulty>(13)), 0);
}

TEST_F(Progress, TheTotalAddsEveryDifficulty) {
    prefs.SetInt("Classic5lvl1", 3);
    prefs.SetInt("Bridges6lvl1", 2);
    prefs.SetInt("Greedy8lvl1", 1);
    prefs.SetInt("Greedy8lvl2", 1);
    EXPECT_EQ(GetStarTotal(), 7);
}

// A damaged or edited store: numbers that mean nothing read as the nearest that does, and
// what the store holds is left alone.
TEST_F(Progress, StoredNumbersReadWithinTheirMeaning) {
    struct Case {
        int stored;
        std::int32_t stars;  // as one level's stars
        std::int32_t done;   // as Classic6Done (150 levels)
    };
    // The two limits differ: 99 is cut to 3 as stars but is a possible number of finished levels,
    // while 151 is cut to 150.
    const Case cases[] = {{-3, 0, 0},    {0, 0, 0},       {2, 2, 2},        {99, 3, 99},
                          {151, 3, 150}, {INT_MIN, 0, 0}, {INT_MAX, 3, 150}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        prefs.SetInt("Classic6lvl1", c.stored);
        prefs.SetInt("Classic6Done", c.stored);
        EXPECT_EQ(StoredStars(Difficulty::Classic6, 1), c.stars);
        EXPECT_EQ(GetStarsCount(Difficulty::Classic6), c.stars);
        EXPECT_EQ(StoredDone(Difficulty::Classic6), c.done);
        // Reading must not write the clamped number back.
        EXPECT_EQ(prefs.GetInt("Classic6lvl1"), c.stored);
        EXPECT_EQ(prefs.GetInt("Classic6Done"), c.stored);
    }
}

// Each value is cut to 3 before it is added, otherwise the sum would overflow. The levels number 4
// * 150 + 4 * 75 + 4 * 50 = 1100, which gives 3300 stars.
TEST_F(Progress, TheStarTotalOfWildValuesStaysWithinThreePerLevel) {
    for (const Difficulty diff : kAllDifficulties) {
        for (std::int32_t level = 1; level <= GetLevelCount(diff); ++level) {
            prefs.SetInt(LevelStarsKey(diff, level), INT_MAX);
        }
    }
    EXPECT_EQ(GetStarTotal(), 3300);
}

TEST(StoredCounts, SaturateAtTheBoundsOf32Bits) {
    EXPECT_EQ(SaturatingAdd(INT_MAX, 1), INT_MAX);
    EXPECT_EQ(SaturatingAdd(INT_MIN, -1), INT_MIN);
    EXPECT_EQ(SaturatingAdd(41, 1), 42);
}

TEST_F(Progress, HintsAndCountsReadWithinTheirMeaning) {
    // The smallest int is written as a subtraction because 2147483648 does not fit an int. One
    // above kMostHints reads as kMostHints.
    const std::pair<int, std::int32_t> hints[] = {
        {-2147483647 - 1, 0}, {-2, 0}, {0, 0}, {7, 7}, {kMostHints + 1, kMostHints}};
    for (const auto& [stored, read] : hints) {
        prefs.SetInt("Hints", stored);
        EXPECT_EQ(StoredHints(), read) << stored;
        EXPECT_EQ(prefs.GetInt("Hints"), stored);
    }
    prefs.SetInt("HintsUsed", -4);
    // A negative count reads as none.
    EXPECT_EQ(StoredCount("HintsUsed"), 0);
}

TEST_F(Progress, KeysStartWithTheDifficultysName) {
    EXPECT_EQ(DiffKey(Difficulty::Greedy7, "Save"), "Greedy7Save");
    EXPECT_EQ(LevelStarsKey(Difficulty::Classic5, 12), "Classic5lvl12");
}

}  // namespace
}  // namespace corvela
