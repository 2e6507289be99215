/*
 * Keeps the counters that the menu updates when it starts and decides when to ask for a rating.
 * SetFirstValues fills in missing keys, so it has to run before CountVisit, which extends or
 * restarts the streak of daily visits. OfferRating weighs the levels done and the time of the last
 * prompt.
 */
#include <chrono>
#include <optional>

#include "model/Difficulty.h"
#include "platform/PlatformServices.h"
#include "screens/Menu.h"
#include "services/GameCenterAI.h"
#include "services/Rating.h"
#include "services/StoredCounts.h"
#include "shell/Panels.h"
#include "shell/Progress.h"
#include "shell/SceneParts.h"

namespace corvela {

// Dates are kept as texts in the culture's forms. One the culture no longer reads (the player
// changed the device's date format) counts as absent: it is written again as today, and a
// rating prompt it would have held back may open.

namespace {

constexpr int kFanDays = 5;
constexpr int kLevelsBeforeRating = 20;
constexpr auto kRatingPause = std::chrono::days(2);

// Empty both for a missing key and for a text that cannot be read as a date, so callers need a
// single test.
std::optional<platform::Calendar::Day> StoredDay(std::string_view key) {
    platform::Preferences& prefs = platform::Prefs();
    if (!prefs.HasKey(key)) {
        return std::nullopt;
    }
    return platform::Dates().ParseShortDate(prefs.GetString(key));
}

}  // namespace

void Menu::SetFirstValues() {
    platform::Preferences& prefs = platform::Prefs();
    for (const Difficulty diff : kAllDifficulties) {
        const std::string done = DiffKey(diff, "Done");
        if (!prefs.HasKey(done)) {
            prefs.SetInt(done, 0);
        }
    }
    if (!prefs.HasKey("Hints")) {
        prefs.SetInt("Hints", 2);
    }
    if (!prefs.HasKey("HintsUsed")) {
        prefs.SetInt("HintsUsed", 0);
    }
    const platform::Calendar& dates = platform::Dates();
    const platform::Calendar::Day today = dates.Today();
    if (!StoredDay("LastVisit")) {
        prefs.SetString("LastVisit", dates.ShortDate(today));
    }
    if (!prefs.HasKey("LastVisitCount")) {
        prefs.SetInt("LastVisitCount", 1);
    }
    if (!prefs.HasKey("LastVisitDaily")) {
        // Yesterday, so that a new player's last daily date already lies before today.
        prefs.SetString("LastVisitDaily", dates.ShortDate(today - std::chrono::days(1)));
    }
    if (!prefs.HasKey("LastVisitDailyCount")) {
        prefs.SetInt("LastVisitDailyCount", 0);
    }
}

void Menu::CountVisit() {
    platform::Preferences& prefs = platform::Prefs();
    const platform::Calendar& dates = platform::Dates();
    const platform::Calendar::Day today = dates.Today();
    const std::optional<platform::Calendar::Day> last = StoredDay("LastVisit");
    // Further visits on the same day change nothing. A first visit ends here too, as
    // SetFirstValues has just stored today.
    if (!last || dates.ShortDate(*last) == dates.ShortDate(today)) {
        return;
    }
    // With a last visit on the 10th, the 11th gives 11 < 11, which is false, and the streak grows;
    // the 12th gives 11 < 12, and it restarts at 1.
    if (*last + std::chrono::days(1) < today) {
        prefs.SetInt("LastVisitCount", 1);
    } else {
        prefs.SetInt("LastVisitCount", SaturatingAdd(StoredCount("LastVisitCount"), 1));
        GameCenterAI::CheckAchievement("FanAch", "LastVisitCount", kFanDays,
                                       GameCenterAI::AchievementId("FanAch"));
    }
    prefs.SetString("LastVisit", dates.ShortDate(today));
}

void Menu::OfferRating() {
    platform::Preferences& prefs = platform::Prefs();
    // The count must exceed the limit: 20 levels of Classic5 are not enough, 21 are.
    if (Rating::Answered() || !played ||
        prefs.GetInt(DiffKey(Difficulty::Classic5, "Done")) <= kLevelsBeforeRating) {
        return;
    }
    const platform::Calendar& dates = platform::Dates();
    const platform::Calendar::Moment now = dates.Now();
    if (prefs.HasKey("RateSug")) {
        const auto suggested = dates.ParseGeneralDateTime(prefs.GetString("RateSug"));
        // A prompt on the 1st at 10:00 holds back the next until after 10:00 on the 3rd.
        if (suggested && !(*suggested + kRatingPause < now)) {
            return;
        }
    }
    SetShown(FogPanel, true);
    Slide(RatePanel, true);
    // Stored on opening, not on an answer, so the pause starts even if the player ignores the
    // prompt.
    prefs.SetString("RateSug", dates.GeneralDateTime(now));
}

}  // namespace corvela
