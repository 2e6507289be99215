/*
 * Wraps a game-services account for tests: calls are forwarded unchanged, and sign-ins,
 * achievement ids and scores are noted before forwarding, so a completion that runs inside the
 * forwarded call already sees its own entry.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/GameServices.h"

namespace corvela::testing {

// Passes every call on to a real account and notes what was sent, in order.
class RecordingGameServices final : public platform::GameServices {
  public:
    explicit RecordingGameServices(platform::GameServices& inner) : inner_(inner) {}

    void SignIn(Completion done) override {
        ++signIns;
        inner_.SignIn(std::move(done));
    }
    bool IsSignedIn() const override { return inner_.IsSignedIn(); }
    void ReportAchievementProgress(std::string_view id, double percent, Completion done) override {
        // Stored as a string because the viewed text need not outlive the call; the percentage is
        // not kept.
        reported.emplace_back(id);
        inner_.ReportAchievementProgress(id, percent, std::move(done));
    }
    void ReportScore(int score, std::string_view leaderboardId, Completion done) override {
        scores.push_back(score);
        inner_.ReportScore(score, leaderboardId, std::move(done));
    }
    void ShowLeaderboard(std::string_view leaderboardId) override {
        inner_.ShowLeaderboard(leaderboardId);
    }
    void ShowAchievements() override { inner_.ShowAchievements(); }

    int signIns = 0;
    std::vector<std::string> reported;
    std::vector<int> scores;

  private:
    // Not owned: the account has to outlive this wrapper.
    platform::GameServices& inner_;
};

}  // namespace corvela::testing
