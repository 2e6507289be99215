#include <gtest/gtest.h>

#include "fake/MemoryPreferences.h"
#include "platform/PlatformServices.h"
#include "shell/Progress.h"

namespace corvela {
namespace {

class Progress : public ::testing::Test {
  protected:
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
    EXPECT_EQ(GetLevelCount(static_cast<Difficulty>(0)), 0);
    EXPECT_EQ(GetLevelCount(static_cast<Difficulty>(13)), 0);
}

TEST_F(Progress, StarsAreCountedUpToTheFirstGap) {
    prefs.SetInt("Bridges7lvl1", 3);
    prefs.SetInt("Bridges7lvl2", 2);
    prefs.SetInt("Bridges7lvl4", 1);
    EXPECT_EQ(GetStarsCount(Difficulty::Bridges7), 5);
    prefs.SetInt("Bridges7lvl3", 1);
    EXPECT_EQ(GetStarsCount(Difficulty::Bridges7), 7);
}

TEST_F(Progress, StarsBeyondTheLastLevelAreNotCounted) {
    for (int level = 1; level <= 51; ++level) {
        prefs.SetInt("Greedy6lvl" + std::to_string(level), 1);
    }
    EXPECT_EQ(GetStarsCount(Difficulty::Greedy6), 50);
}

TEST_F(Progress, AnUnknownDifficultyHasNoStars) {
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

TEST_F(Progress, KeysStartWithTheDifficultysName) {
    EXPECT_EQ(DiffKey(Difficulty::Greedy7, "Save"), "Greedy7Save");
    EXPECT_EQ(LevelStarsKey(Difficulty::Classic5, 12), "Classic5lvl12");
}

}  // namespace
}  // namespace corvela
