/*
 * Imitates rewarded videos in steps: a request waits, FinishLoading answers it, and a loaded video
 * can be shown once.
 */
#include "fake/ScriptedAdvertising.h"

namespace corvela::backends {

void ScriptedAdvertising::LoadRewardedVideo(std::string_view adUnitId,
                                            const platform::AdRequest& request,
                                            std::function<void(bool loaded)> loaded) {
    if (failNext_) {
        // Cleared before the throw, so only one request fails.
        failNext_ = false;
        throw std::runtime_error("advertising SDK not available");
    }
    requests_.push_back({std::string(adUnitId), request});
    loaded_ = false;
    waiting_ = std::move(loaded);
}

void ScriptedAdvertising::ShowRewardedVideo(std::function<void()> rewarded) {
    if (!loaded_) {
        return;
    }
    loaded_ = false;
    ++shows_;
    if (rewarded) {
        rewarded();
    }
}

bool ScriptedAdvertising::FinishLoading(bool loaded) {
    if (!waiting_) {
        return false;
    }
    loaded_ = loaded;
    // The callback is taken out before it runs, so it can request the next video without that
    // request being wiped afterwards.
    std::function<void(bool)> done = std::move(waiting_);
    waiting_ = nullptr;
    done(loaded);
    return true;
}

}  // namespace corvela::backends
