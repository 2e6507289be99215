/*
 * Adds up levels and stars per pack from the figures kept per difficulty, and formats progress
 * texts. The pack sums loop over DifficultiesOf, which alone ties a pack to its sizes.
 */
#include "screens/PackProgress.h"

#include "platform/PlatformServices.h"
#include "shell/Progress.h"

namespace corvela {

// Relies on the four sizes of a pack having consecutive numbers in Difficulty, starting with the 5
// size. A pack other than Classic or Bridges is taken as Greedy.
std::array<Difficulty, 4> DifficultiesOf(Pack pack) {
    const std::int32_t first = pack == Pack::Classic   ? ToInt(Difficulty::Classic5)
                               : pack == Pack::Bridges ? ToInt(Difficulty::Bridges5)
                                                       : ToInt(Difficulty::Greedy5);
    return {static_cast<Difficulty>(first), static_cast<Difficulty>(first + 1),
            static_cast<Difficulty>(first + 2), static_cast<Difficulty>(first + 3)};
}

std::int32_t LevelsDone(Difficulty diff) {
    return StoredDone(diff);
}

std::int32_t LevelsDone(Pack pack) {
    std::int32_t done = 0;
    for (const Difficulty diff : DifficultiesOf(pack)) {
        done += LevelsDone(diff);
    }
    return done;
}

std::int32_t LevelCount(Pack pack) {
    std::int32_t count = 0;
    for (const Difficulty diff : DifficultiesOf(pack)) {
        count += GetLevelCount(diff);
    }
    return count;
}

// The packs are named one by one, so a new pack has to be added here by hand.
std::int32_t TotalLevelCount() {
    return LevelCount(Pack::Classic) + LevelCount(Pack::Bridges) + LevelCount(Pack::Greedy);
}

std::int32_t StarsCount(Pack pack) {
    std::int32_t stars = 0;
    for (const Difficulty diff : DifficultiesOf(pack)) {
        stars += GetStarsCount(diff);
    }
    return stars;
}

// For example, 3 and 40 give "3/40".
std::string OutOf(std::int32_t part, std::int32_t whole) {
    return std::to_string(part) + "/" + std::to_string(whole);
}

}  // namespace corvela
