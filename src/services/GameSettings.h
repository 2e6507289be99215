#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "services/LocalizationTables.h"

namespace corvela::platform {
class Log;
}
namespace corvela::engine {
class Engine;
class TextResources;
}  // namespace corvela::engine

namespace corvela {

struct AchievementSetting {
    std::string key;   // the game's own name, also its preference key
    std::string id;    // the game services' identifier
    std::string name;  // shown on the game services' own screen
};

// How the rewarded-video stand-in of builds without an advertising SDK behaves, so that each
// of the SDK's outcomes can be tried.
struct RewardedVideoStandIn {
    enum class Loading { Normal, Slow, Fails, Never };
    Loading loading = Loading::Normal;
    double loadSeconds = 1.5;     // until a normal load reports
    double slowLoadSeconds = 20;  // until a slow one does
    // How long the video runs before its reward: the game grants the hint a second after
    // the show, and the countdown must not promise it later.
    double videoSeconds = 1;
};

// What differs between deployments of the same game: service identifiers, web addresses and
// the credits. They live in assets/settings.json so that none of them is written in code.
struct GameSettings {
    std::vector<AchievementSetting> achievements;  // in the file's order
    std::string leaderboardId;
    std::string leaderboardName;
    // The online check fetches this page and looks for the marker among its first characters.
    std::string checkPageUrl;
    std::string checkMarker;
    std::string packageId;
    std::string storePageUrl;
    std::string privacyPolicyUrl;
    std::string adPartnersUrl;
    std::string adDataPolicyUrl;
    std::string rewardedAdUnitId;
    RewardedVideoStandIn rewardedVideoStandIn;
    Credits credits;

    // The identifier of an achievement by its key; empty for a key the settings lack.
    std::string AchievementId(std::string_view key) const;
};

struct SettingsReading {
    GameSettings settings;
    // One line per fault, each naming the field; a faulty field keeps its default.
    std::vector<std::string> problems;
};

inline constexpr std::string_view kSettingsPath = "settings.json";

// The store page's address for a package: `storePage` (the settings' storePageUrl) with
// "{id}" replaced by the package identifier.
std::string StorePageAddress(std::string_view storePage, std::string_view packageId);

// Reads the settings file's text. Broken JSON gives the defaults (empty texts, no
// achievements); a wrong or missing field gives that field's default.
SettingsReading ReadGameSettings(std::string_view json);

// Reads settings.json from the resources; every problem is written to `log`, and the game
// starts with the defaults of what was wrong.
GameSettings LoadGameSettings(const engine::TextResources& resources, platform::Log& log);

// The settings of this process: those installed, else loaded once from the engine's
// resources on first use. Main thread only.
const GameSettings& DeploymentSettings(engine::Engine& engine);
void InstallGameSettings(GameSettings settings);
// Forgets the installed settings, so the next use loads them again (for tests).
void ResetGameSettings();

}  // namespace corvela
