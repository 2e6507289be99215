/*
 * Keeps achievements and leaderboards on the local machine, with progress and best scores held in
 * a preferences store. The reporting calls and sign-in decide their outcome at once, then hand it
 * to `Deliver`, which changes the state and calls back from a posted task. Reports and screens
 * need a completed sign-in, and reports also need an id found in the catalog. The stored values
 * only move upwards through these reports.
 */
#include "localgames/LocalGameServices.h"

#include <algorithm>
#include <cmath>

#include "localgames/LocalGamesScreen.h"
#include "log/DataDirectory.h"
#include "platform/engine/Engine.h"

namespace corvela::backends {

namespace {

// The prefixes keep the two kinds of record apart in the one store: an id `a1` used for both
// becomes `achievement:a1` and `best:a1`.
std::string ProgressKey(std::string_view achievementId) {
    return "achievement:" + std::string(achievementId);
}

std::string BestScoreKey(std::string_view leaderboardId) {
    return "best:" + std::string(leaderboardId);
}

}  // namespace

LocalGameServices::LocalGameServices(engine::Engine& engine, platform::Preferences& store,
                                     LocalGamesCatalog catalog, LocalGamesOptions options)
    : engine_(engine), store_(store), catalog_(std::move(catalog)), options_(std::move(options)) {}

LocalGameServices::~LocalGameServices() = default;

void LocalGameServices::Note(const std::string& line) const {
    engine_.GetLog().Write("game services: " + line);
}

// `apply` runs before `done`, so a callback that reads the state already sees the change. If this
// object is destroyed before the task runs, neither is called.
void LocalGameServices::Deliver(Completion done, bool succeeded, std::function<void()> apply) {
    engine_.Post([alive = std::weak_ptr<int>(alive_), done = std::move(done), succeeded,
                  apply = std::move(apply)] {
        if (alive.expired()) {
            return;
        }
        if (apply) {
            apply();
        }
        if (done) {
            done(succeeded);
        }
    });
}

// This affects later calls only: the outcome of a call already made was fixed before its task was
// posted.
void LocalGameServices::SetFailing(LocalGamesCall call, bool failing) {
    if (failing) {
        failing_.insert(call);
    } else {
        failing_.erase(call);
    }
}

// The pointer leads into `catalog_` and must not outlive it; an unknown id gives null.
const LocalAchievement* LocalGameServices::FindAchievement(std::string_view id) const {
    const auto found = std::find_if(catalog_.achievements.begin(), catalog_.achievements.end(),
                                    [id](const LocalAchievement& a) { return a.id == id; });
    return found == catalog_.achievements.end() ? nullptr : &*found;
}

const LocalLeaderboard* LocalGameServices::FindLeaderboard(std::string_view id) const {
    const auto found = std::find_if(catalog_.leaderboards.begin(), catalog_.leaderboards.end(),
                                    [id](const LocalLeaderboard& l) { return l.id == id; });
    return found == catalog_.leaderboards.end() ? nullptr : &*found;
}

void LocalGameServices::SignIn(Completion done) {
    // A refusal leaves `signedIn_` as it was, so it does not end an earlier sign-in.
    if (options_.signInFails || Fails(LocalGamesCall::SignIn)) {
        Note("sign-in refused");
        Deliver(std::move(done), false);
        return;
    }
    Deliver(std::move(done), true, [this] {
        // Signing in again succeeds too, but is logged only the first time.
        if (!signedIn_) {
            Note("signed in as " + options_.playerName);
        }
        signedIn_ = true;
    });
}

void LocalGameServices::ReportAchievementProgress(std::string_view achievementId, double percent,
                                                  Completion done) {
    // The sign-in is tested now, not on delivery. A report made right after `SignIn`, before its
    // posted task has run, therefore fails; callers should wait for the sign-in's completion.
    if (Fails(LocalGamesCall::ReportAchievement) || !signedIn_) {
        Deliver(std::move(done), false);
        return;
    }
    if (FindAchievement(achievementId) == nullptr) {
        Note("no achievement '" + std::string(achievementId) + "'");
        Deliver(std::move(done), false);
        return;
    }
    // Rounding down keeps 99.9 at 99, so an achievement does not reach 100 early. Values outside
    // the range are clamped first: 150 counts as 100 and -5 as 0.
    const int reached = static_cast<int>(std::floor(std::clamp(percent, 0.0, 100.0)));
    Deliver(std::move(done), true, [this, key = ProgressKey(achievementId), reached] {
        // The comparison waits until delivery, so of two reports queued together, 40 and then 30,
        // the second sees the stored 40 and changes nothing. A lower report still completes as a
        // success.
        if (reached > store_.GetInt(key)) {
            store_.SetInt(key, reached);
            store_.Flush();
        }
    });
}

void LocalGameServices::ReportScore(int score, std::string_view leaderboardId, Completion done) {
    if (Fails(LocalGamesCall::ReportScore) || !signedIn_) {
        Deliver(std::move(done), false);
        return;
    }
    if (FindLeaderboard(leaderboardId) == nullptr) {
        Note("no leaderboard '" + std::string(leaderboardId) + "'");
        Deliver(std::move(done), false);
        return;
    }
    Deliver(std::move(done), true, [this, key = BestScoreKey(leaderboardId), score] {
        // The first score is stored whatever its value, so 0 or a negative score counts as a best.
        // After that only a higher one replaces it, and an equal one causes no write.
        if (!store_.HasKey(key) || score > store_.GetInt(key)) {
            store_.SetInt(key, score);
            store_.Flush();
        }
    });
}

void LocalGameServices::ShowLeaderboard(std::string_view leaderboardId) {
    const LocalLeaderboard* board = FindLeaderboard(leaderboardId);
    // An unknown board is refused here as well, which makes the uses of `board` below valid.
    if (Fails(LocalGamesCall::ShowLeaderboard) || !signedIn_ || board == nullptr) {
        Note("the leaderboard cannot be shown");
        return;
    }
    const std::optional<int> best = BestScore(board->id);
    LocalGamesScreen::Show(
        engine_, board->name,
        {{options_.playerName, best ? std::to_string(*best) : "-", false, false}});
}

void LocalGameServices::ShowAchievements() {
    if (Fails(LocalGamesCall::ShowAchievements) || !signedIn_) {
        Note("the achievements cannot be shown");
        return;
    }
    std::vector<ScreenRow> rows;
    for (const LocalAchievement& achievement : catalog_.achievements) {
        // Rows follow the catalog's order, and locked achievements are listed too.
        rows.push_back({achievement.name, "", IsUnlocked(achievement.id), true});
    }
    LocalGamesScreen::Show(engine_, "Achievements", rows);
}

int LocalGameServices::Progress(std::string_view achievementId) const {
    return store_.GetInt(ProgressKey(achievementId));
}

std::optional<int> LocalGameServices::BestScore(std::string_view leaderboardId) const {
    const std::string key = BestScoreKey(leaderboardId);
    // An absent key means no score yet, which callers can tell from a best score of 0.
    if (!store_.HasKey(key)) {
        return std::nullopt;
    }
    return store_.GetInt(key);
}

std::filesystem::path LocalGamesStoreFile() {
    return UserDataDirectory() / "localgames.db";
}

}  // namespace corvela::backends
