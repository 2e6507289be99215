/*
 * Sets stored preferences, the clock and the culture, starts the menu, then reads back what the
 * start stored and showed. The tests cover the counters' first values, the count of consecutive
 * visits with its achievement, and the rating prompt with its three answers. Preferences outlive a
 * single start, so calling StartMenu again after moving the clock acts as a later visit. Anything
 * the start should see must therefore be set before StartMenu is called.
 */
#include <gtest/gtest.h>

#include <optional>

#include "MenuTestSupport.h"
#include "model/Difficulty.h"
#include "shell/Progress.h"

namespace corvela::testing {
namespace {

using std::chrono::days;
using std::chrono::hours;

// The rating prompt is open: the fog is up and the pop-up stands where it slides to.
constexpr float kSlidIn = 20;
// The height of the closed pop-up. It is checked both before the prompt has opened and after an
// answer, so a slide that stops partway fails.
constexpr float kSlidOut = -1000;

TEST_F(MenuTest, TheFirstStartGivesTheCountersTheirFirstValues) {
    StartMenu();
    for (const Difficulty diff : kAllDifficulties) {
        EXPECT_TRUE(prefs.HasKey(DiffKey(diff, "Done"))) << DifficultyName(diff);
        // The fallback of -1 is no valid count, so a key that was not written fails here instead
        // of passing as 0.
        EXPECT_EQ(prefs.GetInt(DiffKey(diff, "Done"), -1), 0) << DifficultyName(diff);
    }
    EXPECT_EQ(prefs.GetInt("Hints", -1), 2);
    EXPECT_EQ(prefs.GetInt("HintsUsed", -1), 0);
    EXPECT_EQ(prefs.GetString("LastVisit"), "23.12.2026");
    EXPECT_EQ(prefs.GetInt("LastVisitCount", -1), 1);
    // The daily date starts one day back with a count of 0, whereas the ordinary visit already
    // counts today as 1.
    EXPECT_EQ(prefs.GetString("LastVisitDaily"), "22.12.2026");
    EXPECT_EQ(prefs.GetInt("LastVisitDailyCount", -1), 0);
    EXPECT_FALSE(prefs.HasKey("RateSug"));
    EXPECT_FALSE(ShownByName("FogPanel"));
    EXPECT_FLOAT_EQ(HeightOf("RatePanel"), kSlidOut);
    EXPECT_FALSE(ShownByName("AdPanel"));
    EXPECT_FALSE(ShownByName("HalcyraBtn"));
    EXPECT_EQ(Menu::exitCounter, 0);
}

TEST_F(MenuTest, StoredCountersKeepTheirValues) {
    // Zero is a real value here: a start that took it for a missing key would hand out the 2 first
    // hints again.
    prefs.SetInt("Hints", 0);
    prefs.SetInt("HintsUsed", 12);
    prefs.SetInt("Bridges6Done", 40);
    StartMenu();
    EXPECT_EQ(prefs.GetInt("Hints", -1), 0);
    EXPECT_EQ(prefs.GetInt("HintsUsed", -1), 12);
    EXPECT_EQ(prefs.GetInt("Bridges6Done", -1), 40);
}

TEST_F(MenuTest, EveryStartFillsTheLabelsFromTheStringTable) {
    StartMenu();
    EXPECT_EQ(TextOf("version"), "Corvela " + Localizations::version);
    EXPECT_EQ(TextOf("later"), "Not now");
    EXPECT_EQ(TextOf("never"), "Never");
    EXPECT_EQ(TextOf("rate"), "Rate");
    const Credits& credits = DeploymentSettings(backend.Engine()).credits;
    // The heading is compared literally, but the names come from the deployment settings, so other
    // credits need no change here.
    EXPECT_EQ(TextOf("programming"), "[9EA3A8FF]Programming:[-]\n" + credits.programming);
    EXPECT_EQ(TextOf("levelDesign"), "[9EA3A8FF]Level desing:[-]\n" + credits.levelDesign);
    EXPECT_NE(TextOf("dailyLbl").find("3 days"), std::string::npos);
}

// One gap between two visits. With a stored count of 3, a last visit on the 22nd gives 4, one on
// the 21st gives 1, and one on the 23rd itself leaves 3.
struct StreakCase {
    const char* name;
    int daysSinceLastVisit;
    int countBefore;
    int countAfter;
    bool fanAchievement;
};

// GoogleTest finds this overload through the argument's namespace and prints the case's name in
// failures instead of its raw bytes.
void PrintTo(const StreakCase& c, std::ostream* out) {
    *out << c.name;
}

class VisitStreak : public MenuTest, public ::testing::WithParamInterface<StreakCase> {};

TEST_P(VisitStreak, CountsConsecutiveDays) {
    const StreakCase& c = GetParam();
    // Written in the culture the fixture has set, so that the menu can read the date back.
    prefs.SetString("LastVisit", ShortDate(kToday - days(c.daysSinceLastVisit)));
    prefs.SetInt("LastVisitCount", c.countBefore);
    StartMenu();
    EXPECT_EQ(prefs.GetInt("LastVisitCount"), c.countAfter);
    EXPECT_EQ(prefs.GetString("LastVisit"), ShortDate(kToday));
    EXPECT_EQ(prefs.HasKey("FanAch"), c.fanAchievement);
}

INSTANTIATE_TEST_SUITE_P(Gaps, VisitStreak,
                         ::testing::Values(StreakCase{"SameDay", 0, 3, 3, false},
                                           StreakCase{"NextDay", 1, 3, 4, false},
                                           StreakCase{"TwoDaysLater", 2, 3, 1, false},
                                           StreakCase{"AWeekLater", 7, 4, 1, false},
                                           StreakCase{"FifthConsecutiveDay", 1, 4, 5, true}),
                         [](const ::testing::TestParamInfo<StreakCase>& param) {
                             // GoogleTest needs these names to be unique within the suite and made
                             // of letters and digits, which is why the cases are named without
                             // spaces.
                             return std::string(param.param.name);
                         });

TEST_F(MenuTest, FiveDaysInARowRecordTheFanAchievementOnce) {
    for (int day = 0; day < 7; ++day) {
        // Only the clock moves on while the preferences stay. Day 0 gives a count of 1, day 4
        // gives 5 and records the achievement, and day 6 ends at 7.
        backend.Calendar().SetNow(kNoon + days(day));
        StartMenu();
        StartMenu();  // a second visit on the same day counts nothing
        EXPECT_EQ(prefs.GetInt("LastVisitCount"), day + 1);
        EXPECT_EQ(prefs.HasKey("FanAch"), day + 1 >= 5) << "day " << day + 1;
    }
    // Offline the achievement stays recorded, not confirmed, and later checks leave it.
    EXPECT_EQ(prefs.GetInt("FanAch"), 1);
}

TEST_F(MenuTest, ADateTheCultureNoLongerReadsCountsAsAbsent) {
    // Read day first, this text would have a month 22, so it is no date in the Russian culture.
    prefs.SetString("LastVisit", "12/22/2026");  // written under another culture
    prefs.SetInt("LastVisitCount", 4);
    prefs.SetString("RateSug", "12/22/2026 10:00:00");
    prefs.SetInt("Classic5Done", 21);
    Menu::played = true;
    StartMenu();
    EXPECT_EQ(prefs.GetString("LastVisit"), "23.12.2026");
    // An unreadable date is neither yesterday nor a gap: the count does not rise to 5, which would
    // record the achievement, nor fall back to 1. Today's date still replaces the text, so the
    // next visit can be compared again.
    EXPECT_EQ(prefs.GetInt("LastVisitCount"), 4);
    EXPECT_FALSE(prefs.HasKey("FanAch"));
    // The rating prompt is not held back by a time it cannot read.
    EXPECT_TRUE(ShownByName("FogPanel"));
    EXPECT_EQ(prefs.GetString("RateSug"), "23.12.2026 12:00:00");
}

TEST_F(MenuTest, TheDatesFollowTheCultureOfTheDevice) {
    backend.Calendar().SetCulture(backends::Culture::UnitedStates());
    StartMenu();
    EXPECT_EQ(prefs.GetString("LastVisit"), "12/23/2026");
    EXPECT_EQ(prefs.GetString("LastVisitDaily"), "12/22/2026");
    backend.Calendar().SetNow(kNoon + days(1));
    StartMenu();
    // The second start has to read back the month-first date the first one wrote; the count
    // reaches 2 only if writing and reading use the same culture.
    EXPECT_EQ(prefs.GetInt("LastVisitCount"), 2);
}

// The inputs of the prompt's decision and its outcome. An empty hoursSincePrompt means that no
// earlier prompt is stored at all, which does not hold the prompt back.
struct RatingCase {
    const char* name;
    bool rated;
    bool played;
    int classic5Done;
    std::optional<int> hoursSincePrompt;
    bool opens;
};

void PrintTo(const RatingCase& c, std::ostream* out) {
    *out << c.name;
}

class RatingPrompt : public MenuTest, public ::testing::WithParamInterface<RatingCase> {};

TEST_P(RatingPrompt, OpensOnlyWhenAllFourConditionsHold) {
    const RatingCase& c = GetParam();
    if (c.rated) {
        prefs.SetInt("Rated", 1);
    }
    Menu::played = c.played;
    prefs.SetInt("Classic5Done", c.classic5Done);
    const std::string before =
        c.hoursSincePrompt ? backend.Calendar().GeneralDateTime(kNoon - hours(*c.hoursSincePrompt))
                           : "";
    if (c.hoursSincePrompt) {
        prefs.SetString("RateSug", before);
    }
    StartMenu();
    EXPECT_EQ(ShownByName("FogPanel"), c.opens);
    EXPECT_FLOAT_EQ(HeightOf("RatePanel"), c.opens ? kSlidIn : kSlidOut);
    // Opening stamps the current time, while a prompt that stays closed must leave the old stamp
    // alone. For 47 hours that stamp is 13:00 on the 21st; renewing it at each start would
    // postpone the prompt again and again.
    EXPECT_EQ(prefs.GetString("RateSug"), c.opens ? "23.12.2026 12:00:00" : before);
}

// Each row that stays closed differs from AllHold in one condition, so it shows that this
// condition alone is enough. Both limits are strict: 20 levels are too few and 21 suffice, 48
// hours are too short and 49 suffice.
INSTANTIATE_TEST_SUITE_P(
    Conditions, RatingPrompt,
    ::testing::Values(RatingCase{"AllHold", false, true, 21, std::nullopt, true},
                      RatingCase{"AlreadyRated", true, true, 21, std::nullopt, false},
                      RatingCase{"NothingPlayedInThisRun", false, false, 21, std::nullopt, false},
                      RatingCase{"TwentyLevelsAreNotEnough", false, true, 20, std::nullopt, false},
                      RatingCase{"AskedTwoDaysAgoLessAnHour", false, true, 21, 47, false},
                      RatingCase{"AskedTwoDaysAgoExactly", false, true, 21, 48, false},
                      RatingCase{"AskedMoreThanTwoDaysAgo", false, true, 21, 49, true}),
    [](const ::testing::TestParamInfo<RatingCase>& param) {
        return std::string(param.param.name);
    });

class RatingAnswers : public MenuTest {
  protected:
    void OpenPrompt() {
        Menu::played = true;
        // Any number above 20 meets the condition on finished levels.
        prefs.SetInt("Classic5Done", 25);
        StartMenu();
        ASSERT_TRUE(ShownByName("FogPanel"));
    }
    // A later start of the menu, some time after the prompt.
    bool OpensAgainAfter(std::chrono::seconds wait) {
        // The wait counts from noon, when the prompt opened, and not from the previous call, so
        // successive waits do not add up.
        backend.Calendar().SetNow(kNoon + wait);
        StartMenu();
        return ShownByName("FogPanel");
    }
};

TEST_F(RatingAnswers, NotNowBringsThePromptBackAfterTwoFullDays) {
    OpenPrompt();
    ASSERT_TRUE(TapObject("LaterButton"));
    // Lets the pop-up finish sliding out before its height is read.
    backend.Advance(1);
    EXPECT_FALSE(ShownByName("FogPanel"));
    EXPECT_FLOAT_EQ(HeightOf("RatePanel"), kSlidOut);
    EXPECT_FALSE(prefs.HasKey("Rated"));
    // Exactly two days is still too early. As the prompt stays closed, its stamp remains at noon
    // of the first day, and one more second is enough for the next check.
    EXPECT_FALSE(OpensAgainAfter(days(2)));
    EXPECT_TRUE(OpensAgainAfter(days(2) + std::chrono::seconds(1)));
}

TEST_F(RatingAnswers, NeverAndRateEndThePromptForGood) {
    for (const char* answer : {"NeverButton", "RateButton"}) {
        SCOPED_TRACE(answer);
        // Both answers run in one test, so the first one's traces are removed and the clock is put
        // back. Otherwise the stored Rated would keep the prompt from opening for the second
        // answer.
        prefs.DeleteKey("Rated");
        prefs.DeleteKey("RateSug");
        backend.Calendar().SetNow(kNoon);
        OpenPrompt();
        ASSERT_TRUE(TapObject(answer));
        backend.Advance(1);
        EXPECT_FALSE(ShownByName("FogPanel"));
        EXPECT_FLOAT_EQ(HeightOf("RatePanel"), kSlidOut);
        EXPECT_EQ(prefs.GetInt("Rated"), 1);
        // Thirty days are far beyond the two-day wait, so it is the stored Rated that keeps the
        // prompt closed.
        EXPECT_FALSE(OpensAgainAfter(days(30)));
    }
    // Only "Rate" opened the store, on the game's own page.
    EXPECT_EQ(backend.Phone().StorePages(),
              std::vector<std::string>{DeploymentSettings(backend.Engine()).packageId});
}

}  // namespace
}  // namespace corvela::testing
