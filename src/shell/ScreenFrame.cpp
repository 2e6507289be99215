/*
 * Sizes the scene's camera to the host's screen, and plays the main panel's alpha tween as a
 * screen opens or is left.
 */
#include "shell/ScreenFrame.h"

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
    // The width test comes first because it guards the division. A 1080x2160 screen gives exactly
    // 2.0 and counts as tall.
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

void FitCameraToLayoutWidth(engine::Engine& engine) {
    const engine::HostInfo& host = engine.Host();
    engine::GameObject* object = engine.Find(engine::Camera::kObjectName);
    auto* camera = object != nullptr ? object->GetComponent<engine::Camera>() : nullptr;
    if (camera == nullptr || host.ScreenWidth() <= 0 || host.ScreenHeight() <= 0) {
        return;
    }
    const float heightPerWidth =
        static_cast<float>(host.ScreenHeight()) / static_cast<float>(host.ScreenWidth());
    // The size at which the full layout width fits: 1080x2400 gives 450 * 2.22 = 1000 units of
    // height, divided by the units per size.
    const float fitting = kLayoutWidth * heightPerWidth / engine::View::kUnitsPerSize;
    // The size is only ever raised, so a camera that already shows enough is left alone.
    if (camera->OrthographicSize() < fitting) {
        camera->SetOrthographicSize(fitting);
    }
}

void FitScreenCamera(engine::Engine& engine) {
    // The order matters: the tall size is set outright and, coming second, could undo a larger
    // fitted one.
    SetTallScreenCamera(engine);
    FitCameraToLayoutWidth(engine);
}

void FadeIn(engine::GameObject* mainPanel) {
    if (ui::AlphaTween* fade = FadeOf(mainPanel)) {
        fade->PlayForward();
    }
}

bool FadeOut(engine::GameObject* mainPanel) {
    if (mainPanel != nullptr) {
        // Input stops before the tween is looked up, so a panel without a fade blocks it too; with
        // a null panel, input stays on.
        mainPanel->GetEngine().IgnoreInputUntilNextScene();
    }
    ui::AlphaTween* fade = FadeOf(mainPanel);
    if (fade == nullptr) {
        return false;
    }
    fade->PlayReverse();
    return true;
}

}  // namespace corvela
