#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "localgames/LocalGamesCatalog.h"
#include "platform/GameServices.h"
#include "platform/Preferences.h"

namespace corvela::engine {
class Engine;
}

namespace corvela::backends {

// The game-services account kept on this machine: one local player, the achievements and
// best scores in a store of its own (never the game's preferences), and its own screens
// drawn over the game. Completions come through the engine's next frame, never inside the
// call that asked for them.
class LocalGameServices final : public platform::GameServices {
  public:
    // `engine` delivers the completions and draws the screens; `store` keeps what was
    // reported. Both must outlive this.
    LocalGameServices(engine::Engine& engine, platform::Preferences& store,
                      LocalGamesCatalog catalog, LocalGamesOptions options = {});
    ~LocalGameServices() override;
    LocalGameServices(const LocalGameServices&) = delete;
    LocalGameServices& operator=(const LocalGameServices&) = delete;

    void SignIn(Completion done) override;
    bool IsSignedIn() const override { return signedIn_; }
    void ReportAchievementProgress(std::string_view achievementId, double percent,
                                   Completion done) override;
    void ReportScore(int score, std::string_view leaderboardId, Completion done) override;
    void ShowLeaderboard(std::string_view leaderboardId) override;
    void ShowAchievements() override;

    // A failing call fails as the service would: its completion says false.
    void SetFailing(LocalGamesCall call, bool failing);

    // Per cent reached, 0 for an achievement never reported.
    int Progress(std::string_view achievementId) const;
    bool IsUnlocked(std::string_view achievementId) const { return Progress(achievementId) >= 100; }
    std::optional<int> BestScore(std::string_view leaderboardId) const;

  private:
    bool Fails(LocalGamesCall call) const { return failing_.contains(call); }
    const LocalAchievement* FindAchievement(std::string_view id) const;
    const LocalLeaderboard* FindLeaderboard(std::string_view id) const;
    // Runs `apply` and then `done` in the next frame, unless this is gone by then.
    void Deliver(Completion done, bool succeeded, std::function<void()> apply = {});
    void Note(const std::string& line) const;

    engine::Engine& engine_;
    platform::Preferences& store_;
    LocalGamesCatalog catalog_;
    LocalGamesOptions options_;
    std::set<LocalGamesCall> failing_;
    bool signedIn_ = false;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

// Where the program keeps the account: "localgames.db" in the user's data folder.
std::filesystem::path LocalGamesStoreFile();

}  // namespace corvela::backends
