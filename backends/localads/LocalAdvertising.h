#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Advertising.h"

namespace corvela::engine {
class Engine;
}

namespace corvela::backends {

// Rewarded videos without an advertising SDK, for the desktop and the browser: a request
// "loads" after a delay, the video is a screen of the engine's own with a countdown and a
// close control, and while it plays the game hears that it went to the background, coming
// back to the foreground when the video is closed, as it does around a real SDK's video.
// Every request and its extras go to the log. Callbacks come in a later frame, never inside
// the call that asked for them.
class LocalAdvertising final : public platform::Advertising {
  public:
    enum class Loading {
        Normal,  // loaded after loadSeconds
        Slow,    // loaded after slowLoadSeconds
        Fails,   // reports no video after loadSeconds
        Never,   // never answers, as an SDK that hangs
    };
    struct Options {
        Loading loading = Loading::Normal;
        double loadSeconds = 1.5;
        double slowLoadSeconds = 20;
        double videoSeconds = 5;
    };

    // `engine` times the loads and draws the video; it must outlive this.
    LocalAdvertising(engine::Engine& engine, Options options);
    ~LocalAdvertising() override;
    LocalAdvertising(const LocalAdvertising&) = delete;
    LocalAdvertising& operator=(const LocalAdvertising&) = delete;

    void LoadRewardedVideo(std::string_view adUnitId, const platform::AdRequest& request,
                           std::function<void(bool loaded)> loaded) override;
    bool IsRewardedVideoLoaded() const override { return loaded_; }
    void ShowRewardedVideo(std::function<void()> rewarded) override;

    void SetLoading(Loading loading) { options_.loading = loading; }
    bool IsShowing() const { return showing_; }
    // The requests so far, oldest first.
    const std::vector<platform::AdRequest>& Requests() const { return requests_; }

  private:
    void Answer(std::uint64_t load, bool loaded);
    void Close();
    void Note(const std::string& line) const;

    engine::Engine& engine_;
    Options options_;
    std::vector<platform::AdRequest> requests_;
    std::function<void(bool)> waiting_;
    std::uint64_t load_ = 0;  // the request being answered; older answers are dropped
    std::uint64_t owner_;     // what the delayed answers belong to on the engine's clock
    bool loaded_ = false;
    bool showing_ = false;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace corvela::backends
