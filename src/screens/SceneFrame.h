#pragma once

#include "platform/engine/Component.h"

namespace corvela::engine {
class GameObject;
}

namespace corvela {

// What every screen around the field shares: the camera fit of tall screens, the fade of its
// main panel in at the start and out when the player leaves, and the flag that tells the end
// of the fade-out which way the player went.
class SceneFrame : public engine::Component {
  public:
    static constexpr float kTallCameraSize = 1.15f;
    static constexpr double kTallRatio = 2.0;

    engine::GameObject* MainPanel = nullptr;
    bool back;

    explicit SceneFrame(bool backAtStart) : back(backAtStart) {}
    SceneFrame(const SceneFrame&) = default;

    // A screen at least twice as high as wide gets the tall camera; others keep the scene's.
    void SetResolution();

    // The end of the main panel's fade, in either direction.
    virtual void OnAlphaFinished() = 0;

  protected:
    void FadeIn();
    // Sets `back` and fades the main panel out; without a fade the screen is left at once.
    void FadeOut(bool backFlag);
};

}  // namespace corvela
