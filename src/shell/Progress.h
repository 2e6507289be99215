#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "model/Difficulty.h"

namespace corvela {

// The player's progress as the preferences keep it: best stars per level, levels completed
// in order per difficulty, and the star total that the leaderboard shows.

// Name of the difficulty followed directly by the suffix: "Classic5Done".
std::string DiffKey(Difficulty diff, std::string_view suffix);
// "Classic5lvl12": the best stars of level 12 of Classic5.
std::string LevelStarsKey(Difficulty diff, std::int32_t level);

// Levels shipped per difficulty; 0 for a value outside the table.
std::int32_t GetLevelCount(Difficulty diff);
// Stars earned in a difficulty, level by level from 1 up to the first level without a
// result: results beyond a gap are not counted.
std::int32_t GetStarsCount(Difficulty diff);
// The stored numbers as what they can mean, whatever the store holds (a damaged or edited
// store): best stars within 0 to 3, levels done within 0 to the level count. Nothing is
// rewritten; the next result the player earns is stored as usual.
constexpr std::int32_t kMostStars = 3;
std::int32_t StoredStars(Difficulty diff, std::int32_t level);
std::int32_t StoredDone(Difficulty diff);

// Over all twelve difficulties.
std::int32_t GetStarTotal();

}  // namespace corvela
