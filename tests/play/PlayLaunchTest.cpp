/*
 * Checks how a list of command-line arguments becomes the play state. ApplyPlayOptions writes the
 * static members of Game and Levels and returns a PlayLaunch with the scene to open, the arguments
 * left over and an error text. The parameterised suite runs accepted lists on a state filled with
 * stale values, and the two plain tests cover refused lists. The state is static and outlives a
 * test, so tests that set it put it back by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "play/Game.h"
#include "play/PlayLaunch.h"
#include "screens/Levels.h"

namespace corvela {
namespace {

// One accepted argument list with the complete state expected after it, so that a case also pins
// what its options must not change.
struct LaunchCase {
    const char* name;
    std::vector<std::string> args;
    Difficulty diff;
    std::int32_t level;
    // Expected both in the returned launch and in Game::LevelFile; the tests compare its presence,
    // not the path.
    bool levelFile;
    std::vector<std::string> rest;
    Difficulty levelsDiff;  // what the level selection shows
};

// GoogleTest finds this through the parameter's namespace, so it has to stay beside LaunchCase;
// without it a failure would print the struct's bytes.
void PrintTo(const LaunchCase& c, std::ostream* out) {
    *out << c.name;
}

class PlayOptions : public ::testing::TestWithParam<LaunchCase> {
  protected:
    // Stale values that no case expects, so a member the call forgets to write fails the test
    // instead of passing by luck.
    void SetUp() override {
        Game::Diff = Difficulty::Greedy7;
        Game::Level = 33;
        Game::LevelFile = "left/over";
        Levels::Diff = Difficulty::Bridges8;
    }
    void TearDown() override {
        Game::Diff = Difficulty::Classic5;
        Game::Level = 1;
        Game::LevelFile.reset();
        Levels::Diff = Difficulty::Classic5;
    }
};

TEST_P(PlayOptions, SetThePlayState) {
    const LaunchCase& c = GetParam();
    const PlayLaunch launch = ApplyPlayOptions(c.args);
    EXPECT_EQ(launch.error, "");
    // Without a level the program opens its own first scene.
    const bool opensALevel =
        std::find(c.args.begin(), c.args.end(), "--level") != c.args.end() || c.levelFile;
    // The "--scene levels" case expects no scene here either: that option comes back in rest.
    EXPECT_EQ(launch.scene, opensALevel ? std::optional<std::string>("game") : std::nullopt);
    EXPECT_EQ(launch.levelFile, c.levelFile);
    EXPECT_EQ(launch.rest, c.rest);
    EXPECT_EQ(Game::Diff, c.diff);
    EXPECT_EQ(Game::Level, c.level);
    EXPECT_EQ(Game::LevelFile.has_value(), c.levelFile);
    EXPECT_EQ(Levels::Diff, c.levelsDiff);
}

// With "--diff Bridges7" alone only the level selection changes, and Game falls back to Classic5
// level 1. In the last case "--level Classic7 3" is cut out of the middle, and the arguments
// around it keep their order.
INSTANTIATE_TEST_SUITE_P(
    Launch, PlayOptions,
    ::testing::Values(LaunchCase{"NoneLeavesTheFirstLevelReady",
                                 {},
                                 Difficulty::Classic5,
                                 1,
                                 false,
                                 {},
                                 Difficulty::Classic5},
                      LaunchCase{"AShippedLevel",
                                 {"--level", "Bridges6", "12"},
                                 Difficulty::Bridges6,
                                 12,
                                 false,
                                 {},
                                 Difficulty::Bridges6},
                      LaunchCase{"TheLastLevel",
                                 {"--level", "Greedy8", "50"},
                                 Difficulty::Greedy8,
                                 50,
                                 false,
                                 {},
                                 Difficulty::Greedy8},
                      LaunchCase{"ADesignersFile",
                                 {"--level-file", "my/level", "--diff", "Greedy6"},
                                 Difficulty::Greedy6,
                                 1,
                                 true,
                                 {},
                                 Difficulty::Greedy6},
                      LaunchCase{"TheLevelSelectionsDifficulty",
                                 {"--scene", "levels", "--diff", "Bridges7"},
                                 Difficulty::Classic5,
                                 1,
                                 false,
                                 {"--scene", "levels"},
                                 Difficulty::Bridges7},
                      LaunchCase{"OtherOptionsAreLeft",
                                 {"--screen", "480x854", "--level", "Classic7", "3", "--software"},
                                 Difficulty::Classic7,
                                 3,
                                 false,
                                 {"--screen", "480x854", "--software"},
                                 Difficulty::Classic7}),
    [](const ::testing::TestParamInfo<LaunchCase>& param) {
        // GoogleTest accepts only letters, digits and underscores in these names, and each must be
        // unique.
        return std::string(param.param.name);
    });

// Each case pairs a refused list with a fragment its message must contain. Bridges6 ends at 75, so
// 76 is just past the range and 0 just before it; "12a" is refused as a whole, not read as 12.
TEST(PlayOptionsErrors, SayWhatIsWrong) {
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--level", "Bridges6"}, "needs a difficulty and a level number"},
        {{"--level", "Bridges9", "1"}, "unknown difficulty 'Bridges9'"},
        {{"--level", "Bridges6", "76"}, "its levels are 1 to 75"},
        {{"--level", "Bridges6", "0"}, "does not exist"},
        {{"--level", "Bridges6", "12a"}, "does not exist"},
        {{"--level-file", "a"}, "needs --diff"},
        {{"--level-file"}, "needs the path"},
        {{"--diff", "Classic5", "--level", "Bridges6", "2"}, "names its own difficulty"},
        {{"--diff", "Classic9"}, "unknown difficulty 'Classic9'"},
        {{"--level-file", "a", "--diff", "Easy"}, "unknown difficulty 'Easy'"},
        {{"--level", "Classic5", "2", "--level-file", "a", "--diff", "Classic5"},
         "cannot be used together"},
    };
    for (const auto& [args, message] : cases) {
        const PlayLaunch launch = ApplyPlayOptions(args);
        // Only the fragment is searched for, so the wording around it may change freely.
        EXPECT_NE(launch.error.find(message), std::string::npos)
            << "'" << launch.error << "' should say " << message;
    }
}

// The difficulty is valid and only the level is out of range, so this fails if the difficulty is
// stored before the level has been checked.
TEST(PlayOptionsErrors, LeaveThePlayStateAlone) {
    Game::Diff = Difficulty::Bridges5;
    Game::Level = 9;
    const PlayLaunch launch = ApplyPlayOptions({"--level", "Classic5", "999"});
    EXPECT_FALSE(launch.error.empty());
    EXPECT_EQ(Game::Diff, Difficulty::Bridges5);
    EXPECT_EQ(Game::Level, 9);
    // There is no fixture here to restore the statics for later tests.
    Game::Diff = Difficulty::Classic5;
    Game::Level = 1;
}

}  // namespace
}  // namespace corvela
