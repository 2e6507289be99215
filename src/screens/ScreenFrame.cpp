/*
 * Offers the tall-screen camera fit and the main panel's fades as free functions that keep no
 * state: the caller passes the engine or the panel, and learns from FadeOut whether a fade was
 * started.
 */
#include "screens/ScreenFrame.h"

#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/ui/AlphaTween.h"

namespace corvela {

namespace {

ui::AlphaTween* FadeOf(engine::GameObject* panel) {
    return panel != nullptr ? panel->GetComponent<ui::AlphaTween>() : nullptr;
}

}  // namespace

void SetTallScreenCamera(engine::Engine& engine) {
    const engine::HostInfo& host = engine.Host();
    // A height of exactly kTallScreenRatio widths counts as tall; a width of zero or less returns
    // before the division.
    if (host.ScreenWidth() <= 0 ||
        static_cast<double>(host.ScreenHeight()) / host.ScreenWidth() < kTallScreenRatio) {
        return;
    }
    if (engine::GameObject* object = engine.Find(engine::Camera::kObjectName)) {
        if (auto* camera = object->GetComponent<engine::Camera>()) {
            camera->SetOrthographicSize(kTallScreenCameraSize);
        }
    }
}

void FadeIn(engine::GameObject* mainPanel) {
    if (ui::AlphaTween* fade = FadeOf(mainPanel)) {
        fade->PlayForward();
    }
}

bool FadeOut(engine::GameObject* mainPanel) {
    ui::AlphaTween* fade = FadeOf(mainPanel);
    // False tells the caller that no fade was started, so there is no end of one to wait for.
    if (fade == nullptr) {
        return false;
    }
    fade->PlayReverse();
    return true;
}

}  // namespace corvela
