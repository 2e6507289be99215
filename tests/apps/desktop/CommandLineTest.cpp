/*
 * Checks ParseCommandLine, whose result holds either the options or a message. Parsed unwraps the
 * options for the tests of valid arguments, while a parameterised test expects the message for
 * each entry in a table of mistakes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CommandLine.h"

namespace corvela::desktop {
namespace {

DesktopOptions Parsed(const std::vector<std::string>& args) {
    const auto result = ParseCommandLine(args);
    // An unexpected message is recorded as a failure without ending the test, and default options
    // go back so that the caller's checks still run. The ASSERT macros cannot be used here, as
    // they need a function returning void.
    if (const auto* problem = std::get_if<std::string>(&result)) {
        ADD_FAILURE() << *problem;
        return {};
    }
    return std::get<DesktopOptions>(result);
}

TEST(CommandLine, NothingGivenIsThePortraitWindowOnTheSplash) {
    const DesktopOptions options = Parsed({});
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(options.screen, (ScreenSize{540, 960}));
    EXPECT_EQ(options.scene, "splash");
    EXPECT_FALSE(options.screenshot);
    EXPECT_FALSE(options.help);
}

TEST(CommandLine, ReadsEveryOption) {
    // Options with values and bare flags share one call, which also shows that "--software" does
    // not swallow the "--offline" after it.
    const DesktopOptions options =
        Parsed({"--screen", "1080x2160", "--screenshot", "shot.png", "--time", "0.75", "--scene",
                "menu", "--data-dir", "state", "--assets", "files", "--software", "--offline"});
    EXPECT_EQ(options.screen, (ScreenSize{1080, 2160}));
    EXPECT_EQ(options.screenshot, "shot.png");
    EXPECT_DOUBLE_EQ(options.seconds, 0.75);
    EXPECT_EQ(options.scene, "menu");
    EXPECT_EQ(options.dataDir, "state");
    EXPECT_EQ(options.assetsDir, "files");
    EXPECT_TRUE(options.softwareRenderer);
    EXPECT_TRUE(options.offline);
    EXPECT_TRUE(Parsed({"--help"}).help);
    EXPECT_TRUE(Parsed({"--version"}).version);
    EXPECT_FALSE(Parsed({}).version);
    EXPECT_EQ(Parsed({"--hints", "7"}).hints, 7);
    // Zero is the lowest count accepted; its neighbour -1 is among the mistakes below.
    EXPECT_EQ(Parsed({"--hints", "0"}).hints, 0);
    EXPECT_FALSE(Parsed({}).hints);
    EXPECT_EQ(Parsed({"--today", "2026-12-25"}).today, "2026-12-25");
    EXPECT_FALSE(Parsed({}).today);
}

struct BadCase {
    std::vector<std::string> args;
    std::string complaint;  // part of the message
};

class CommandLineErrorTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(CommandLineErrorTest, SaysWhatIsWrong) {
    const auto result = ParseCommandLine(GetParam().args);
    // This has to be an ASSERT: had parsing succeeded, the std::get below would throw.
    ASSERT_TRUE(std::holds_alternative<std::string>(result));
    // Only a fragment is searched for, so the wording around it can change without breaking the
    // test.
    EXPECT_NE(std::get<std::string>(result).find(GetParam().complaint), std::string::npos)
        << std::get<std::string>(result);
}

// The entries cover unknown options, missing or empty values, malformed text and values out of
// range. Some are nearly right: "10x10px" has text after a valid size, "nan" is a word that
// standard number parsing accepts and that is not less than zero, 10000 is one above the highest
// hint count, and "2026-02-30" has the right form but names no real day.
INSTANTIATE_TEST_SUITE_P(
    Mistakes, CommandLineErrorTest,
    ::testing::Values(BadCase{{"--fullscreen"}, "unknown option '--fullscreen'"},
                      BadCase{{"--screen"}, "--screen needs a value"},
                      BadCase{{"--screen", "1080"}, "WIDTHxHEIGHT"},
                      BadCase{{"--screen", "0x100"}, "WIDTHxHEIGHT"},
                      BadCase{{"--screen", "100x-5"}, "WIDTHxHEIGHT"},
                      BadCase{{"--screen", "99999x100"}, "WIDTHxHEIGHT"},
                      BadCase{{"--screen", "10x10px"}, "WIDTHxHEIGHT"},
                      BadCase{{"--time", "soon"}, "--time wants seconds"},
                      BadCase{{"--time", "-1"}, "--time wants seconds"},
                      BadCase{{"--time", "nan"}, "--time wants seconds"},
                      BadCase{{"--scene", ""}, "--scene needs a value"},
                      BadCase{{"--hints", "-1"}, "--hints wants a number"},
                      BadCase{{"--hints", "10000"}, "from 0 to 9999"},
                      BadCase{{"--hints", "two"}, "not 'two'"},
                      BadCase{{"--today", "25.12.2026"}, "--today wants a date"},
                      BadCase{{"--today", "2026-02-30"}, "not '2026-02-30'"}));

}  // namespace
}  // namespace corvela::desktop
