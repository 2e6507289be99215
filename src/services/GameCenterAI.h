#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Component.h"

namespace corvela::engine {
class ComponentRegistry;
}
namespace corvela::platform {
class HttpClient;
}

namespace corvela {

// The game's side of the game-services account: sign-in, achievements, the star leaderboard
// and the one online check. An achievement is recorded in the preferences first (1), so that
// one reached offline or signed out is reported at a later sign-in, and becomes 2 when the
// service confirms it.
//
// The check page's GET is answered in a later frame; its result is applied on the main
// thread, and only then does the sign-in start, so check, sign-in and late reports keep their order
// without freezing the game.
class GameCenterAI : public engine::Component {
  public:
    static inline GameCenterAI* instance = nullptr;
    static inline std::string leaderboardId;
    static constexpr int maxScore = 4000;
    // The service identifier of each achievement by its key, from the settings.
    static inline std::map<std::string, std::string, std::less<>> achievementIds;

    GameCenterAI() = default;
    // A copy starts without a check of its own.
    GameCenterAI(const GameCenterAI& other);
    ~GameCenterAI() override;

    void Awake() override;
    void Start() override;

    // Due when the counter stored under `valueName` is at least `value`.
    static void CheckAchievement(std::string_view achName, std::string_view valueName, int value,
                                 std::string_view achId);
    // Due when `value` is at least `goalValue`.
    static void CheckAchievement(std::string_view achName, int value, int goalValue,
                                 std::string_view achId);
    // Reports an achievement recorded but not yet confirmed, whatever the online state.
    void LateAch(std::string_view achName, std::string_view achId);
    static void onSubmitScore(int result);
    static void onShowLeaderBoard();
    static void onShowAchivments();
    // Asks for a web page; `done` gets its first characters in a later frame, or empty on
    // any failure (at once when the game runs offline).
    void GetHtmlFromUri(std::string_view resource, std::function<void(std::string)> done);

    // The identifier the settings give for an achievement key; empty when they give none.
    static std::string AchievementId(std::string_view key);

    static void Register(engine::ComponentRegistry& registry);

  private:
    void SignIn();
    void ReportLateAchievements();

    std::string checkPageUrl_;
    std::string checkMarker_;
    platform::HttpClient* http_ = nullptr;
    // The check's answer comes in a later frame: it is heard only while this controller lives.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace corvela
