/*
 * Fits the camera to tall screens and plays the main panel's fade forward or in reverse; a missing
 * camera or tween is skipped, except that FadeOut then ends the screen itself.
 */
#include "screens/SceneFrame.h"

#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/ui/AlphaTween.h"

namespace corvela {

namespace {

ui::AlphaTween* FadeOf(engine::GameObject* panel) {
    return panel != nullptr ? panel->GetComponent<ui::AlphaTween>() : nullptr;
}

}  // namespace

void SceneFrame::SetResolution() {
    const engine::HostInfo& host = GetEngine().Host();
    // The width test comes first and keeps the division off zero: 1080 by 2160 gives 2.0 and
    // passes, 1080 by 1920 gives about 1.78 and returns.
    if (host.ScreenWidth() <= 0 ||
        static_cast<double>(host.ScreenHeight()) / host.ScreenWidth() < kTallRatio) {
        return;
    }
    if (engine::GameObject* object = GetEngine().Find(engine::Camera::kObjectName)) {
        if (auto* camera = object->GetComponent<engine::Camera>()) {
            camera->SetOrthographicSize(kTallCameraSize);
        }
    }
}

void SceneFrame::FadeIn() {
    if (ui::AlphaTween* fade = FadeOf(MainPanel)) {
        fade->PlayForward();
    }
}

void SceneFrame::FadeOut(bool backFlag) {
    // Set first, because without a tween OnAlphaFinished runs within this very call.
    back = backFlag;
    if (ui::AlphaTween* fade = FadeOf(MainPanel)) {
        fade->PlayReverse();
    } else {
        OnAlphaFinished();
    }
}

}  // namespace corvela
