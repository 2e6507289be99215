/*
 * Builds the preference keys for each difficulty's progress and reads stars and completed levels
 * through them, clamping each value. GetLevelCount sets the range for both: it ends the star loop
 * and caps StoredDone, so a difficulty in none of the three groups has zero of each.
 */
#include "shell/Progress.h"

#include <algorithm>

#include "platform/PlatformServices.h"

namespace corvela {

std::string DiffKey(Difficulty diff, std::string_view suffix) {
    std::string key(DifficultyName(diff));
    key.append(suffix);
    return key;
}

std::string LevelStarsKey(Difficulty diff, std::int32_t level) {
    return DiffKey(diff, "lvl") + std::to_string(level);
}

std::int32_t GetLevelCount(Difficulty diff) {
    if (IsClassic(diff)) {
        return 150;
    }
    if (IsBridges(diff)) {
        return 75;
    }
    if (IsGreedy(diff)) {
        return 50;
    }
    return 0;
}

std::int32_t GetStarsCount(Difficulty diff) {
    const platform::Preferences& prefs = platform::Prefs();
    std::int32_t stars = 0;
    const std::int32_t count = GetLevelCount(diff);
    for (std::int32_t level = 1; level <= count; ++level) {
        const std::string key = LevelStarsKey(diff, level);
        // A level stored with 0 stars still has its key and does not end the count. With 3 and 2
        // stars stored and no key for level 3, the result is 5.
        if (!prefs.HasKey(key)) {
            break;
        }
        stars += std::clamp(prefs.GetInt(key), 0, kMostStars);
    }
    return stars;
}

std::int32_t StoredStars(Difficulty diff, std::int32_t level) {
    return std::clamp(platform::Prefs().GetInt(LevelStarsKey(diff, level)), 0, kMostStars);
}

std::int32_t StoredDone(Difficulty diff) {
    return std::clamp(platform::Prefs().GetInt(DiffKey(diff, "Done")), 0, GetLevelCount(diff));
}

std::int32_t GetStarTotal() {
    std::int32_t total = 0;
    for (const Difficulty diff : kAllDifficulties) {
        total += GetStarsCount(diff);
    }
    return total;
}

}  // namespace corvela
