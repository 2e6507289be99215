#pragma once

#include <array>
#include <string_view>

namespace corvela {

// Every achievement of the game by its internal key, which is also the preference key of its
// state. The order is the one in which a sign-in reports those still unconfirmed.
inline constexpr std::array<std::string_view, 27> kAchievementKeys = {
    "TutAch",
    "RewardedAch",
    "CreditsAch",
    "Hints10",
    "Hints30",
    "SharedAch",
    "Stars50",
    "Stars100",
    "Stars200",
    "Stars500",
    "Stars1000",
    "Stars1500",
    "Stars2000",
    "Stars3000",
    "FanAch",
    "Classic5MasterAch",
    "Classic6MasterAch",
    "Classic7MasterAch",
    "Classic8MasterAch",
    "Bridges5MasterAch",
    "Bridges6MasterAch",
    "Bridges7MasterAch",
    "Bridges8MasterAch",
    "Greedy5MasterAch",
    "Greedy6MasterAch",
    "Greedy7MasterAch",
    "Greedy8MasterAch",
};

}  // namespace corvela
