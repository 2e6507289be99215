/*
 * Plays the part of a rewarded video service with a timer and a screen of the engine's own. A load
 * request parks its callback in `waiting_` and schedules an answer, which sets `loaded_`; showing
 * a video uses that flag up and raises `showing_` until the video is closed. Work handed to the
 * engine holds a weak pointer to `alive_`, so it does nothing if it runs after this object is
 * destroyed.
 */
#include "localads/LocalAdvertising.h"

#include "localads/VideoScreen.h"
#include "platform/engine/Engine.h"

namespace corvela::backends {

LocalAdvertising::LocalAdvertising(engine::Engine& engine, Options options)
    : engine_(engine), options_(options), owner_(engine.NextSerial()) {}

// The engine may already be gone: what it still holds of this checks `alive_` first.
LocalAdvertising::~LocalAdvertising() = default;

void LocalAdvertising::Note(const std::string& line) const {
    engine_.GetLog().Write("rewarded video: " + line);
}

void LocalAdvertising::LoadRewardedVideo(std::string_view adUnitId,
                                         const platform::AdRequest& request,
                                         std::function<void(bool loaded)> loaded) {
    std::string extras;
    for (const auto& [key, value] : request.extras) {
        extras += " " + key + "=" + value;
    }
    Note("request for '" + std::string(adUnitId) + "' with" + (extras.empty() ? " none" : extras));
    requests_.push_back(request);
    // One callback waits at a time, so a second request answers the first with false. That answer
    // is posted rather than called here, because the callback could otherwise re-enter this
    // function halfway through.
    if (waiting_) {
        // The load it replaces will have no video.
        engine_.Post([alive = std::weak_ptr<int>(alive_), done = std::move(waiting_)] {
            if (!alive.expired()) {
                done(false);
            }
        });
    }
    loaded_ = false;
    waiting_ = std::move(loaded);
    // The number ties a delayed answer to its request. If load 1 is due after 20 seconds and load
    // 2 replaces it, the answer carrying 1 no longer matches `load_` and `Answer` drops it.
    const std::uint64_t load = ++load_;
    const auto answerAfter = [this, load](double seconds, bool answer) {
        engine_.GetScheduler().Invoke(owner_, static_cast<float>(seconds),
                                      [this, alive = std::weak_ptr<int>(alive_), load, answer] {
                                          if (!alive.expired()) {
                                              Answer(load, answer);
                                          }
                                      });
    };
    switch (options_.loading) {
        case Loading::Normal:
            answerAfter(options_.loadSeconds, true);
            break;
        case Loading::Slow:
            answerAfter(options_.slowLoadSeconds, true);
            break;
        case Loading::Fails:
            answerAfter(options_.loadSeconds, false);
            break;
        case Loading::Never:
            break;
    }
}

void LocalAdvertising::Answer(std::uint64_t load, bool loaded) {
    if (load != load_ || !waiting_) {
        return;
    }
    Note(loaded ? "loaded" : "no video to show");
    loaded_ = loaded;
    // The callback leaves `waiting_` before it runs, so it may start another load at once without
    // that load's callback being cleared afterwards.
    std::function<void(bool)> done = std::move(waiting_);
    waiting_ = nullptr;
    done(loaded);
}

void LocalAdvertising::ShowRewardedVideo(std::function<void()> rewarded) {
    if (!loaded_ || showing_) {
        return;
    }
    // One load pays for one showing. The flag is spent even if the screen cannot be created, so
    // another attempt needs a new load.
    loaded_ = false;
    const auto alive = std::weak_ptr<int>(alive_);
    engine::GameObject* screen = VideoScreen::Show(
        engine_, options_.videoSeconds,
        [this, alive, rewarded = std::move(rewarded)] {
            if (!alive.expired()) {
                Note("watched to its end");
                if (rewarded) {
                    rewarded();
                }
            }
        },
        [this, alive] {
            if (!alive.expired()) {
                Close();
            }
        });
    if (screen == nullptr) {
        return;
    }
    Note("shown");
    showing_ = true;
    engine_.SetBackHandler([this, alive] {
        if (!alive.expired()) {
            Close();
        }
    });
    // The game leaves the screen to the video once this call has returned.
    engine_.Post([this, alive] {
        // The video may be closed before this runs. Without the `showing_` test the world would
        // then go to the background after `Close` had already brought it back.
        if (!alive.expired() && showing_) {
            engine_.GetWorld().SetInBackground(true);
        }
    });
}

void LocalAdvertising::Close() {
    // The close control and the back handler both lead here; whichever comes second finds the flag
    // down and does nothing.
    if (!showing_) {
        return;
    }
    showing_ = false;
    Note("closed");
    engine_.SetBackHandler(nullptr);
    if (engine::GameObject* screen = engine_.Find(VideoScreen::kObjectName)) {
        engine_.Destroy(*screen);
    }
    engine_.GetWorld().SetInBackground(false);
}

}  // namespace corvela::backends
