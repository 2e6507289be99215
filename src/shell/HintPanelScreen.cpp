/*
 * Runs the hint panel and the reward pop-up for whichever registered screen is loaded. Declare
 * fills a table from scene name to a function returning that screen's instance, and Current
 * searches it for the entry whose scene is loaded. The ad service reaches the same screen through
 * the callback that Register installs. Panels move by their position tweens, while the fog is
 * switched separately.
 */
#include "shell/HintPanelScreen.h"

#include <map>

#include "platform/PlatformServices.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/PositionTween.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextMetrics.h"
#include "services/Admob.h"
#include "services/StoredCounts.h"
#include "shell/PlayEffect.h"

namespace corvela {

namespace {

using InstanceOf = HintPanelScreen* (*)();

// A function-local static is built on first use, so screens can be added whatever the order of
// static initialisation. std::less<> lets find take a string_view without making a string.
std::map<std::string, InstanceOf, std::less<>>& Screens() {
    static std::map<std::string, InstanceOf, std::less<>> screens;
    return screens;
}

void SetShown(engine::GameObject* object, bool shown) {
    if (object != nullptr) {
        object->SetActive(shown);
    }
}

ui::PositionTween* SlideOf(engine::GameObject* panel) {
    return panel != nullptr ? panel->GetComponent<ui::PositionTween>() : nullptr;
}

}  // namespace

void HintPanelScreen::AddScreen(std::string scene, InstanceOf instance) {
    // A second registration for the same scene replaces the first.
    Screens()[std::move(scene)] = instance;
}

HintPanelScreen* HintPanelScreen::OfScene(std::string_view scene) {
    const auto found = Screens().find(scene);
    if (found == Screens().end()) {
        return nullptr;
    }
    HintPanelScreen* screen = found->second();
    // A non-null instance is not enough: its object may already be destroyed, or the engine may
    // have another scene loaded.
    if (screen == nullptr || screen->Object().IsDestroyed() ||
        screen->GetEngine().SceneName() != scene) {
        return nullptr;
    }
    return screen;
}

HintPanelScreen* HintPanelScreen::Current() {
    for (const auto& [scene, instance] : Screens()) {
        if (HintPanelScreen* screen = OfScene(scene)) {
            return screen;
        }
    }
    return nullptr;
}

void HintPanelScreen::OnShowStore() {
    PlayEffect(&Sound::PlayButton);
    SetShown(FogPanel, true);
    if (ui::PositionTween* slide = SlideOf(StorePanel)) {
        slide->PlayForward();
    }
}

void HintPanelScreen::OnCloseStore() {
    // While locked, the tap is ignored altogether: no sound, no change to the fog, no slide.
    if (PanelLocked()) {
        return;
    }
    PlayEffect(&Sound::PlayButton);
    SetShown(FogPanel, KeepsFog());
    if (ui::PositionTween* slide = SlideOf(StorePanel)) {
        slide->PlayReverse();
    }
}

void HintPanelScreen::OnGetFreeHint() {
    // Without a loaded video the panel stays open and silent.
    if (!Admob::IsVideoLoaded()) {
        return;
    }
    PlayEffect(&Sound::PlayButton);
    Admob::instance->ShowRewardedVideo();
    // This takes the same path as the close button, so a locked panel stays open here too.
    OnCloseStore();
}

void HintPanelScreen::OnCloseRewarded() {
    PlayEffect(&Sound::PlayButton);
    SetShown(FogPanel, KeepsFog());
    if (ui::PositionTween* slide = SlideOf(HintRewardedPanel)) {
        // Closed while still sliding in, it would otherwise go on and stand over the screen
        // with no fog behind it.
        slide->SetEnabled(false);
        slide->ResetToBeginning();
    }
}

std::string HintCountText(int hints) {
    constexpr int kShownAtMost = 99;
    return hints > kShownAtMost ? std::to_string(kShownAtMost) + "+" : std::to_string(hints);
}

void HintPanelScreen::UpdateHintsCount() {
    const int hints = StoredHints();
    // StoredHints is at least 0, so "+" stands for exactly no hints left.
    if (ui::Label* label = HintLabel()) {
        // A big count shrinks to stay on its badge.
        ui::FitLabelText(*label, hints <= 0 ? "+" : HintCountText(hints),
                         label->FitWidth() > 0 ? label->FitWidth() : 1e6f, label->FitHeight());
    }
}

void HintPanelScreen::ShowRewardedPopup() {
    if (ui::PositionTween* slide = SlideOf(HintRewardedPanel)) {
        slide->PlayForward();
    }
    SetShown(FogPanel, true);
}

void HintPanelScreen::SetVideoReady(bool ready) {
    if (VideoReadySprite != nullptr) {
        VideoReadySprite->SetSpriteName(std::string(ready ? kVideoReady : kNoVideo));
    }
}

void HintPanelScreen::Register(engine::ComponentRegistry& registry) {
    // The lookup runs at each call, so the view follows scene changes; it is null when the loaded
    // scene has no hint panel.
    Admob::currentView = [] { return static_cast<RewardView*>(Current()); };
    registry.Handler("HintPanel.OnShowStore", &HintPanelScreen::OnShowStore);
    registry.Handler("HintPanel.OnCloseStore", &HintPanelScreen::OnCloseStore);
    registry.Handler("HintPanel.OnGetFreeHint", &HintPanelScreen::OnGetFreeHint);
    registry.Handler("HintPanel.OnCloseRewarded", &HintPanelScreen::OnCloseRewarded);
}

}  // namespace corvela
