/*
 * Bounds counts as they are read from the preferences: stored hints of 12000 read as 9999, -5 as
 * 0.
 */
#include "services/StoredCounts.h"

#include <algorithm>

#include "platform/PlatformServices.h"

namespace corvela {

std::int32_t StoredHints() {
    return std::clamp(platform::Prefs().GetInt("Hints"), 0, kMostHints);
}

std::int32_t StoredCount(const char* key) {
    return std::max(platform::Prefs().GetInt(key), 0);
}

}  // namespace corvela
