#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace corvela::platform {

// Text extras sent with a request; the game sends "npa" = "1" when the player
// asked for non-personalised adverts, else "0".
struct AdRequest {
    std::map<std::string, std::string, std::less<>> extras;
};

// Rewarded video adverts, the only kind the game shows.
//
// Callbacks run on the main thread after the call that was given them has
// returned (never inside it).
class Advertising {
  public:
    virtual ~Advertising() = default;

    // Loads one video; `loaded` runs once, with false when none could be had.
    // A new load replaces a video that was loaded and not shown.
    virtual void LoadRewardedVideo(std::string_view adUnitId, const AdRequest& request,
                                   std::function<void(bool loaded)> loaded) = 0;
    virtual bool IsRewardedVideoLoaded() const = 0;

    // Shows the loaded video, which is then used up; nothing happens without one.
    // `rewarded` runs when the player has earned the reward.
    virtual void ShowRewardedVideo(std::function<void()> rewarded) = 0;
};

}  // namespace corvela::platform
