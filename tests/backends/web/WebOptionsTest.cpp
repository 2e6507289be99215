/*
 * Hands argument lists to ParseWebOptions and checks the WebOptions it returns: the fields when
 * the list reads, a non-empty error when it does not.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WebOptions.h"

namespace corvela::web {
namespace {

TEST(WebOptions, TheAddressNamesSceneFixedClockAndOffline) {
    const WebOptions options =
        ParseWebOptions({"--scene", "splash", "--frames", "90", "--offline"});
    EXPECT_EQ(options.error, "");
    EXPECT_EQ(options.scene, "splash");
    EXPECT_EQ(options.frames, 90);
    EXPECT_TRUE(options.offline);
}

TEST(WebOptions, NothingAskedPlaysOnThePagesClock) {
    const WebOptions options = ParseWebOptions({});
    EXPECT_EQ(options.error, "");
    EXPECT_EQ(options.scene, "");
    // Zero stands for no frame count asked, while an explicit "--frames 0" is an error below.
    EXPECT_EQ(options.frames, 0);
    EXPECT_FALSE(options.offline);
}

TEST(WebOptions, WhatItCannotReadIsSaid) {
    // Besides bad numbers, an option lacking its value and an unknown option must set the error
    // too.
    const std::vector<std::vector<std::string>> cases = {
        {"--frames", "0"}, {"--frames", "-4"}, {"--frames", "9x"}, {"--frames", ""},
        {"--frames"},      {"--scene"},        {"--volume", "3"},
    };
    for (const auto& args : cases) {
        // A lone "--frames" has no args[1], hence the size check.
        SCOPED_TRACE(args.front() + (args.size() > 1 ? " " + args[1] : ""));
        EXPECT_NE(ParseWebOptions(args).error, "");
    }
}

}  // namespace
}  // namespace corvela::web
