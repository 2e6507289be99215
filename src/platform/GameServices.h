#pragma once

#include <functional>
#include <string_view>

namespace corvela::platform {

// The game-services account: sign-in, achievements and the one leaderboard.
//
// Every completion runs exactly once, on the main thread, after the call that
// was given it has returned (never inside it), because completions write to
// the preferences. A failure, including being offline, is `false`.
class GameServices {
  public:
    using Completion = std::function<void(bool succeeded)>;

    virtual ~GameServices() = default;

    // Signs the local user in.
    virtual void SignIn(Completion done) = 0;
    virtual bool IsSignedIn() const = 0;

    // `percent` runs from 0 to 100; 100 unlocks the achievement.
    virtual void ReportAchievementProgress(std::string_view achievementId, double percent,
                                           Completion done) = 0;
    virtual void ReportScore(int score, std::string_view leaderboardId, Completion done) = 0;

    // The service's own screens, drawn over the game.
    virtual void ShowLeaderboard(std::string_view leaderboardId) = 0;
    virtual void ShowAchievements() = 0;
};

}  // namespace corvela::platform
