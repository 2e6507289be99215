#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Advertising.h"

namespace corvela::backends {

// Rewarded videos that load when the test says so. Every request is recorded with its extras;
// the loaded callback waits for FinishLoading, so it never runs inside the request.
class ScriptedAdvertising final : public platform::Advertising {
  public:
    struct Request {
        std::string adUnitId;
        platform::AdRequest request;
    };

    void LoadRewardedVideo(std::string_view adUnitId, const platform::AdRequest& request,
                           std::function<void(bool loaded)> loaded) override;
    bool IsRewardedVideoLoaded() const override { return loaded_; }
    void ShowRewardedVideo(std::function<void()> rewarded) override;

    // Answers the latest request; false when none waits.
    bool FinishLoading(bool loaded);
    // The next request throws, as an SDK that fails to start would.
    void FailNextRequest() { failNext_ = true; }

    const std::vector<Request>& Requests() const { return requests_; }
    int Shows() const { return shows_; }

  private:
    std::vector<Request> requests_;
    std::function<void(bool)> waiting_;
    bool loaded_ = false;
    bool failNext_ = false;
    int shows_ = 0;
};

}  // namespace corvela::backends
