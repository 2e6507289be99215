#pragma once

#include <string>
#include <vector>

namespace corvela::backends {

struct LocalAchievement {
    std::string id;
    std::string name;
};

struct LocalLeaderboard {
    std::string id;
    std::string name;
};

// What the account offers; reports for anything else fail, as on a real service.
struct LocalGamesCatalog {
    std::vector<LocalAchievement> achievements;  // in the order the screen lists them
    std::vector<LocalLeaderboard> leaderboards;
};

struct LocalGamesOptions {
    std::string playerName = "Local player";
    // The account refuses every sign-in, as with no account on the device.
    bool signInFails = false;
};

// The calls a test can make fail one by one.
enum class LocalGamesCall {
    SignIn,
    ReportAchievement,
    ReportScore,
    ShowLeaderboard,
    ShowAchievements
};

}  // namespace corvela::backends
