/*
 * Checks how the settings text becomes a GameSettings value plus a list of problems, and that one
 * bad field does not cost its neighbours. Most tests feed literal JSON to ReadGameSettings; two go
 * one layer down to ParseSettingsJson, which handles numbers too large for a double, and two go
 * one layer up to LoadGameSettings, which finds the file and logs the problems. The settings file
 * shipped with the game is also read, so an incomplete edit to it fails here.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "fake/RecordingLog.h"
#include "headless/FolderResources.h"
#include "services/AchievementKeys.h"
#include "services/GameSettings.h"
#include "services/SettingsJson.h"

namespace corvela {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// A file that cannot be opened gives an empty text. That is not valid JSON, so the caller's check
// for no problems fails instead of passing on nothing.
std::string ShippedSettings() {
    std::ifstream file(std::string(CORVELA_ASSETS_DIR) + "/settings.json");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(GameSettingsTest, TheShippedFileIsCompleteAndReadsWithoutAProblem) {
    const SettingsReading reading = ReadGameSettings(ShippedSettings());
    EXPECT_THAT(reading.problems, IsEmpty());
    const GameSettings& settings = reading.settings;

    ASSERT_EQ(settings.achievements.size(), kAchievementKeys.size());
    // The set drops duplicates, so its size equals the number of keys only if no two achievements
    // share an identifier.
    std::set<std::string> ids;
    for (std::string_view key : kAchievementKeys) {
        const std::string id = settings.AchievementId(key);
        EXPECT_FALSE(id.empty()) << key;
        ids.insert(id);
    }
    EXPECT_EQ(ids.size(), kAchievementKeys.size()) << "every achievement has its own identifier";
    EXPECT_FALSE(ids.contains(settings.leaderboardId));
    // The list holds pointers, which avoids copying each text. A new required text in the settings
    // has to be added here to be covered.
    for (const std::string* text :
         {&settings.leaderboardId, &settings.leaderboardName, &settings.checkMarker,
          &settings.packageId, &settings.rewardedAdUnitId, &settings.credits.programming,
          &settings.credits.graphics, &settings.credits.sound, &settings.credits.levelDesign}) {
        EXPECT_FALSE(text->empty());
    }
    // The page for the online check is expected over plain http, unlike the four links below,
    // which must use https.
    EXPECT_TRUE(settings.checkPageUrl.starts_with("http://"));
    for (const std::string* url : {&settings.storePageUrl, &settings.privacyPolicyUrl,
                                   &settings.adPartnersUrl, &settings.adDataPolicyUrl}) {
        EXPECT_TRUE(url->starts_with("https://")) << *url;
    }
}

// Each JSON text holds one fault of interest but leaves out other fields as well, so reading it
// gives further problems.
TEST(GameSettingsTest, EachFaultIsNamedAndTheRestIsStillRead) {
    const struct {
        const char* name;
        std::string json;
        std::string problem;
    } cases[] = {
        {"broken JSON", R"({"packageId": )", "not valid JSON"},
        {"not an object", R"(["a"])", "one JSON object"},
        {"a text of the wrong type", R"({"packageId": 7})", "'packageId' must be a text"},
        {"a missing text", R"({})", "'storePage' is missing"},
        {"a misspelt field", R"({"storePages": "x"})", "unknown field 'storePages'"},
        {"a nested fault", R"({"onlineCheck": {"url": 1, "marker": "m"}})",
         "'onlineCheck.url' must be a text"},
        {"an unknown achievement",
         R"({"achievements": [{"key": "Stars5", "id": "a", "name": "n"}]})",
         "unknown achievement 'Stars5'"},
        {"an achievement twice",
         R"({"achievements": [{"key": "FanAch", "id": "a", "name": "n"},
                              {"key": "FanAch", "id": "b", "name": "n"}]})",
         "'FanAch' is listed twice"},
        {"an achievement left out", R"({"achievements": []})", "achievement 'TutAch' is missing"},
        {"an unknown way for the video stand-in to load",
         R"({"rewardedVideoStandIn": {"loading": "sometimes"}})",
         "'rewardedVideoStandIn.loading' must be \"normal\", \"slow\", \"fail\" or \"never\""},
        {"a video of no length", R"({"rewardedVideoStandIn": {"videoSeconds": 0}})",
         "'rewardedVideoStandIn.videoSeconds' must be a number of seconds above 0"},
        {"a load that takes an hour", R"({"rewardedVideoStandIn": {"slowLoadSeconds": 3600}})",
         "'rewardedVideoStandIn.slowLoadSeconds' must be a number of seconds above 0 and at most "
         "600"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Looks for one matching line among the others. An exact comparison would break on the
        // lines about missing fields, which even an empty object produces.
        EXPECT_THAT(ReadGameSettings(c.json).problems, Contains(HasSubstr(c.problem)));
    }
}

// The number in storePage is rejected and the text keeps its empty default, while the fields
// before and after it are read. A key that is not listed, such as TutAch here, gives an empty
// identifier.
TEST(GameSettingsTest, AGoodFieldSurvivesABadNeighbour) {
    const SettingsReading reading = ReadGameSettings(
        R"({"packageId": "com.example", "storePage": 3,
            "achievements": [{"key": "FanAch", "id": "fan", "name": "Fan"}]})");
    EXPECT_EQ(reading.settings.packageId, "com.example");
    EXPECT_EQ(reading.settings.storePageUrl, "");
    EXPECT_EQ(reading.settings.AchievementId("FanAch"), "fan");
    EXPECT_EQ(reading.settings.AchievementId("TutAch"), "");
}

TEST(GameSettingsTest, TheVideoStandInLoadsAsTold) {
    using Loading = RewardedVideoStandIn::Loading;
    // Pairs each word allowed in the file with its enum value; the word is "fail" where the value
    // is Fails.
    for (const auto& [text, loading] :
         {std::pair{"normal", Loading::Normal}, std::pair{"slow", Loading::Slow},
          std::pair{"fail", Loading::Fails}, std::pair{"never", Loading::Never}}) {
        // The three durations differ from one another, so a value stored in the wrong field would
        // show. 0.5, 30 and 4 are exact as doubles, which makes the equality checks below
        // reliable.
        const SettingsReading reading = ReadGameSettings(
            std::string(R"({"rewardedVideoStandIn": {"loading": ")") + text +
            R"(", "loadSeconds": 0.5, "slowLoadSeconds": 30, "videoSeconds": 4}})");
        const RewardedVideoStandIn& standIn = reading.settings.rewardedVideoStandIn;
        EXPECT_EQ(standIn.loading, loading) << text;
        EXPECT_EQ(standIn.loadSeconds, 0.5);
        EXPECT_EQ(standIn.slowLoadSeconds, 30);
        EXPECT_EQ(standIn.videoSeconds, 4);
    }
    // A bad value keeps its default.
    const SettingsReading reading =
        ReadGameSettings(R"({"rewardedVideoStandIn": {"loading": "x", "videoSeconds": -1}})");
    // "x" is not a known way of loading and -1 is not above 0, so both fields fall back. The
    // expected length comes from a default-constructed value, so changing that default does not
    // break the test.
    EXPECT_EQ(reading.settings.rewardedVideoStandIn.loading, Loading::Normal);
    EXPECT_EQ(reading.settings.rewardedVideoStandIn.videoSeconds,
              RewardedVideoStandIn{}.videoSeconds);
}

// A value the parser cannot hold costs that field alone, with one line that names it.
TEST(GameSettingsTest, AnUnreadableNumberCostsOnlyItsField) {
    // A double ends near 1.8e308, so 1e400, 1e999 and 2e308 are all too large. Each text also has
    // a good storePage, placed before or after the bad number, to show that the rest is still
    // read.
    const struct {
        const char* name;
        std::string json;
        std::string problem;
    } cases[] = {
        {"a top-level text", R"({"packageId": 1e400, "storePage": "s"})", "'packageId'"},
        {"a nested text", R"({"storePage": "s", "leaderboard": {"id": -1e400, "name": "n"}})",
         "'leaderboard.id'"},
        {"an object", R"({"storePage": "s", "credits": 1e999})", "'credits'"},
        {"a number of seconds",
         R"({"storePage": "s", "rewardedVideoStandIn": {"loading": "slow", "videoSeconds": 1e400}})",
         "'rewardedVideoStandIn.videoSeconds'"},
        {"in a list", R"({"storePage": "s", "achievements": [{"key": "FanAch", "id": 2e308}]})",
         "'achievements[0].id'"},
        {"a list element", R"({"storePage": "s", "achievements": [{"key": "FanAch"}, 1e400]})",
         "'achievements[1]'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SettingsReading reading = ReadGameSettings(c.json);
        EXPECT_EQ(reading.settings.storePageUrl, "s");
        std::size_t naming = 0;
        for (const std::string& problem : reading.problems) {
            // The search text includes both quotes, so 'credits' does not also count a line about
            // 'credits.programming'.
            naming += problem.find(c.problem) != std::string::npos ? 1u : 0u;
        }
        // Exactly one line may name the field. A second one, saying that it is missing or has the
        // wrong type, would report the same fault twice.
        EXPECT_EQ(naming, 1u) << ::testing::PrintToString(reading.problems);
        EXPECT_THAT(reading.problems, Contains(HasSubstr(c.problem + " cannot be read")));
    }
}

TEST(GameSettingsTest, ManyUnreadableNumbersStillEndInDefaults) {
    // The bad numbers fill a list that stands where a text belongs, so storePage has nothing
    // usable and keeps its empty default.
    std::string json = "{\"storePage\": [";
    for (int i = 0; i < 500; ++i) {
        json += (i == 0 ? "" : ",") + std::string("1e400");
    }
    json += "]}";
    const SettingsReading reading = ReadGameSettings(json);
    EXPECT_THAT(reading.problems, Contains(HasSubstr("not readable")));
    EXPECT_EQ(reading.settings.storePageUrl, "");
}

// Unreadable numbers are found in the one reading of the text: however many there are, the
// rest of the file still counts, each is known by its field, and the log stays short.
TEST(GameSettingsTest, ThousandsOfUnreadableNumbersCostOnlyTheirFields) {
    constexpr int kElements = 4000;
    std::string json = R"({"storePage": "s", "list": [)";
    for (int i = 0; i < kElements; ++i) {
        // Even places get the unreadable number and odd places a 7, so 2000 of the 4000 elements
        // are bad and each one has a good neighbour.
        json += (i == 0 ? "" : ",") + std::string(i % 2 == 0 ? "1e400" : "7");
    }
    json += R"(], "packageId": "p"})";
    std::vector<std::string> problems;
    // Calls the parser layer directly, so the problems hold nothing about missing or unknown
    // fields and can be counted exactly.
    const SettingsJson parsed = ParseSettingsJson(json, problems);
    ASSERT_TRUE(parsed.root.has_value()) << ::testing::PrintToString(problems);
    EXPECT_EQ(parsed.root->at("storePage"), "s");
    // packageId comes after the long list, so finding it shows that reading went on to the end of
    // the text.
    EXPECT_EQ(parsed.root->at("packageId"), "p");
    ASSERT_EQ(parsed.root->at("list").size(), static_cast<std::size_t>(kElements));
    EXPECT_EQ(parsed.unreadable.size(), static_cast<std::size_t>(kElements / 2));
    for (int i = 0; i < kElements; ++i) {
        const std::string path = "list[" + std::to_string(i) + "]";
        EXPECT_EQ(parsed.unreadable.contains(path), i % 2 == 0) << path;
        // An unreadable number leaves a null in its place. The list keeps its length, and the
        // paths of later elements stay correct.
        EXPECT_EQ(parsed.root->at("list").at(static_cast<std::size_t>(i)).is_null(), i % 2 == 0)
            << path;
    }
    // The first 100 bad numbers get a line each and one closing line counts the rest: 2000 - 100 =
    // 1900.
    ASSERT_EQ(problems.size(), 101u);
    EXPECT_EQ(problems.front(), "'list[0]' cannot be read: number overflow parsing '1e400'");
    EXPECT_THAT(problems.back(), HasSubstr("1900 more"));
}

// The scan that finds them agrees with the parser on every number near the edge of a double,
// and looks at no number inside a text or a comment.
TEST(GameSettingsTest, AnUnreadableNumberIsWhatTheParserCannotHold) {
    // The largest double, written out in full.
    constexpr const char* kLargestDouble =
        "179769313486231570814527423731704356798070567525844996598917476803157260780028538760"
        "589558632766878171540458953514382464234321326889464182768467546703537516986049910576"
        "551282076245490090389328944075868508455133942304583236903222948165808559332123348274"
        "797826204144723168738177180919299881250404026184124858368";
    // The size depends on digits and exponent together: 18e307 and 0.0018e311 are both 1.8e308 and
    // overflow, although one exponent is below 308 and the other above it. The values ending in
    // 157e308 and 159e308 lie on either side of the limit. 1e-400 only shrinks to zero, and a zero
    // stays zero with any exponent.
    const std::vector<std::string> numbers = {"1e400",
                                              "-1e400",
                                              "1e308",
                                              "1.7976931348623157e308",
                                              "1.7976931348623159e308",
                                              kLargestDouble,
                                              "1" + std::string(309, '0'),
                                              "18e307",
                                              "0.0018e311",
                                              "1e-400",
                                              "0e99999999999999999999",
                                              "0.000",
                                              "-0",
                                              "123456789012345678901234567890",
                                              "2e308",
                                              "0.1e310"};
    for (const std::string& number : numbers) {
        SCOPED_TRACE(number);
        bool overflows = false;
        try {
            // The library itself decides what to expect: it throws out_of_range for a number it
            // cannot hold. The result is checked only so that it is used.
            EXPECT_FALSE(nlohmann::json::parse(number).is_discarded());
        } catch (const nlohmann::json::out_of_range&) {
            overflows = true;
        }
        std::vector<std::string> problems;
        const SettingsJson parsed = ParseSettingsJson(R"({"v": )" + number + "}", problems);
        ASSERT_TRUE(parsed.root.has_value());
        EXPECT_EQ(parsed.unreadable.contains("v"), overflows);
        // An overflow gives one problem line, and a readable number gives none.
        EXPECT_EQ(problems.size(), overflows ? 1u : 0u);
    }
    // Three decoys come first: a text whose escaped quote does not end it, a line comment and a
    // block comment. Only the numbers after them count.
    std::vector<std::string> problems;
    const SettingsJson parsed = ParseSettingsJson(
        "{\"a\": \"1e400 \\\" 1e400\", // 1e400\n /* 1e400 */ \"b\": [null, 1e400, {\"c\": "
        "1e999}]}",
        problems);
    ASSERT_TRUE(parsed.root.has_value()) << ::testing::PrintToString(problems);
    EXPECT_EQ(parsed.root->at("a"), "1e400 \" 1e400");
    // The null at b[0] was written in the file, so it is not listed, although unreadable numbers
    // also become null. The paths combine list positions and field names, as in b[2].c.
    EXPECT_EQ(parsed.unreadable, (std::set<std::string, std::less<>>{"b[1]", "b[2].c"}));
}

// A missing file does not stop the caller: it gets default settings, and the log is the only sign.
TEST(GameSettingsTest, AMissingFileIsLoggedAndGivesTheDefaults) {
    backends::FolderResources nowhere(std::string(CORVELA_ASSETS_DIR) + "/no-such-folder");
    backends::RecordingLog log;
    const GameSettings settings = LoadGameSettings(nowhere, log);
    EXPECT_TRUE(settings.achievements.empty());
    EXPECT_EQ(settings.checkPageUrl, "");
    EXPECT_TRUE(log.Contains("settings.json: not found"));
}

TEST(GameSettingsTest, LoadingLogsEveryProblemWithTheFileName) {
    backends::FolderResources assets(CORVELA_TEST_DATA_DIR "/broken");
    backends::RecordingLog log;
    const GameSettings settings = LoadGameSettings(assets, log);
    // Each problem is logged with the file name in front, so the line can be traced without
    // knowing which reader wrote it.
    EXPECT_TRUE(log.Contains("settings.json: 'leaderboard.id' must be a text"));
    EXPECT_TRUE(log.Contains("settings.json: achievement 'Stars3000' is missing"));
    // The name sits beside the rejected identifier in the same object and is still read.
    EXPECT_EQ(settings.leaderboardName, "Stars");
}

}  // namespace
}  // namespace corvela
