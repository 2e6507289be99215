#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace corvela::engine {
class ComponentRegistry;
}
namespace corvela::platform {
class Advertising;
}

namespace corvela {

// What the screen in view shows of the free hints: the camera icon, the hint count and the
// reward pop-up. The screens that offer free hints are these (HintPanelScreen).
class RewardView {
  public:
    virtual void SetVideoReady(bool ready) = 0;
    virtual void UpdateHintsCount() = 0;
    virtual void ShowRewardedPopup() = 0;

  protected:
    RewardView() = default;
    RewardView(const RewardView&) = default;
    RewardView& operator=(const RewardView&) = default;
    ~RewardView() = default;
};

// Keeps a rewarded video loaded, shows it when the player asks for a free hint and grants the
// hint a second later, whether or not the video was watched to its end. Lives for the whole
// run with the other persistent services. The current screen (pack selection, level
// selection or the play screen) shows the camera icon and the reward pop-up.
class Admob : public engine::Component {
  public:
    static inline Admob* instance = nullptr;
    // Ask for non-personalised adverts; from the consent answer.
    static inline bool NPA = false;
    // The screen in view that shows the free hints, or null; the screens install it.
    static inline RewardView* (*currentView)() = nullptr;
    // How long after the show the hint is granted, on the engine's clock.
    static constexpr float kRewardDelay = 1.0f;

    platform::Advertising* rewardBasedVideo = nullptr;

    Admob() = default;
    Admob(const Admob& other) : Component(other) {}
    ~Admob() override;

    void Awake() override;
    void Start() override;
    // Back from the video (or any other trip away) with nothing loaded: fetch a new one.
    void OnApplicationPause(bool inBackground) override;

    void RequestRewardBasedVideo();
    // The current screen's camera icon from the advertising SDK's state.
    static void UpdateVideoReadySprite();
    static void UpdateVideoReadySprite(bool b);
    void ShowRewardedVideo();
    // Grants the reward.
    void InvokeToast();
    static void ShowRewardedPopup();

    // The SDK holds a video ready to show.
    static bool IsVideoLoaded();

    static void Register(engine::ComponentRegistry& registry);

  private:
    void ReadStoredConsent();
    // Runs a step that reaches the SDK; a failure is logged and the game runs on without it.
    void Guarded(const char* what, void (Admob::*step)());

    std::string adUnitId_;
    // The video has the screen: the reward pop-up waits until the game has it back.
    bool inBackground_ = false;
    bool popupWaiting_ = false;
};

}  // namespace corvela
