/*
 * Builds the video screen from a template and drives its countdown. `Show` fills in the texts,
 * then schedules a chain of short steps, each of which redraws the label and the bar and books the
 * next until the time is up. The reward comes from that chain, while the close button only calls
 * back. Removing the screen on closing is left to the caller.
 */
#include "localads/VideoScreen.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace corvela::backends {

namespace {

constexpr float kTick = 0.1f;
constexpr float kProgressWidth = 360;

struct VideoTexts {
    const char* title;
    const char* rewardIn;  // followed by the seconds left
    const char* seconds;
    const char* rewarded;
    const char* close;
};

// Languages other than these two get English. The tables are static because a running countdown
// keeps a pointer to one of them.
const VideoTexts& TextsFor(const std::string& language) {
    static const VideoTexts english{"Advertisement", "Reward in ", " s", "Reward earned", "Close"};
    static const VideoTexts russian{"Реклама", "Награда через ", " с", "Награда получена",
                                    "Закрыть"};
    return language == "ru" || language == "uk" ? russian : english;
}

// A child or label missing from the template is skipped, so the rest of the screen still works.
void SetLabel(engine::GameObject& screen, std::string_view name, const std::string& text) {
    if (engine::GameObject* object = screen.FindChild(name)) {
        if (auto* label = object->GetComponent<ui::Label>()) {
            label->SetText(text);
        }
    }
}

// The countdown, a tenth of a second at a time on the engine's clock; it goes with the screen.
struct Countdown {
    engine::Engine* engine;
    engine::GameObject* screen;
    const VideoTexts* texts;
    double seconds;
    // Seconds counted so far, advanced by `kTick` per step rather than read from a clock.
    double shown = 0;
    std::function<void()> rewarded;

    void Show() const {
        // The seconds are rounded up, so the label does not read 0 before the reward: of 5
        // seconds, 3.9 shown leaves 1.1 and reads 2, while 4.5 shown reads 1.
        const double left = std::max(0.0, seconds - shown);
        SetLabel(*screen, "VideoCountdown",
                 left > 0 ? texts->rewardIn + std::to_string(static_cast<int>(std::ceil(left))) +
                                texts->seconds
                          : std::string(texts->rewarded));
        if (engine::GameObject* bar = screen->FindChild("VideoProgress")) {
            if (auto* sprite = bar->GetComponent<ui::Sprite>()) {
                // Halfway through, at 2.5 of 5 seconds, the bar is 360 * 0.5 = 180 wide. The cap
                // keeps a last step that overshoots from drawing it too long.
                sprite->SetWidth(kProgressWidth *
                                 static_cast<float>(std::min(1.0, shown / seconds)));
            }
        }
    }

    static void Step(const std::shared_ptr<Countdown>& state) {
        state->shown += kTick;
        state->Show();
        // The small margin absorbs the rounding error of adding tenths, which could otherwise cost
        // one more step.
        if (state->shown + 1e-6 >= state->seconds) {
            if (state->rewarded) {
                std::function<void()> reward = std::move(state->rewarded);
                state->rewarded = nullptr;
                reward();
            }
            return;
        }
        // The closure holds the shared state, which keeps it alive between steps. The screen's
        // serial is the owner of the timer, tying the chain to this screen.
        state->engine->GetScheduler().Invoke(state->screen->Serial(), kTick,
                                             [state] { Step(state); });
    }
};

}  // namespace

engine::GameObject* VideoScreen::Show(engine::Engine& engine, double seconds,
                                      std::function<void()> rewarded,
                                      std::function<void()> closed) {
    // A screen left from an earlier call is replaced without running its `closed` callback.
    if (engine::GameObject* shown = engine.Find(kObjectName)) {
        engine.Destroy(*shown);
    }
    engine::GameObject* pattern = engine.Template(kTemplate);
    if (pattern == nullptr) {
        return nullptr;
    }
    engine::GameObject& screen = engine.Instantiate(*pattern, nullptr);
    screen.SetName(std::string(kObjectName));
    engine.KeepAcrossLoads(screen);

    const VideoTexts& texts = TextsFor(engine.Host().SystemLanguage());
    SetLabel(screen, "VideoTitle", texts.title);
    SetLabel(screen, "VideoCloseLabel", texts.close);
    // The floor of 0.1 seconds keeps the progress division away from zero when the caller passes
    // zero or a negative length.
    auto countdown = std::make_shared<Countdown>(
        Countdown{&engine, &screen, &texts, std::max(seconds, 0.1), 0, std::move(rewarded)});
    countdown->Show();
    engine.GetScheduler().Invoke(screen.Serial(), kTick,
                                 [countdown] { Countdown::Step(countdown); });

    if (engine::GameObject* close = screen.FindChild("VideoClose")) {
        if (auto* button = close->GetComponent<ui::Button>()) {
            button->Clicked().Bind([closed = std::move(closed)] {
                if (closed) {
                    closed();
                }
            });
        }
    }
    return &screen;
}

}  // namespace corvela::backends
