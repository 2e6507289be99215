/*
 * Requests rewarded videos, shows them and grants one hint per show. Awake reads the advert unit
 * and the stored consent before the first request; ShowRewardedVideo starts the timer that leads
 * to InvokeToast, which raises the stored count and tells the current screen. OnApplicationPause
 * delivers a pop-up held back in the background and asks for a new video when none is loaded.
 * Screen updates go through `currentView` and are dropped when it gives no screen.
 */
#include "services/Admob.h"

#include <exception>

#include "platform/PlatformServices.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "services/GameCenterAI.h"
#include "services/GameSettings.h"
#include "services/StoredCounts.h"

namespace corvela {

Admob::~Admob() {
    if (instance == this) {
        instance = nullptr;
    }
}

void Admob::Guarded(const char* what, void (Admob::*step)()) {
    try {
        (this->*step)();
    } catch (const std::exception& error) {
        if (platform::Log* log = platform::InstalledServices().log) {
            log->Write(std::string("rewarded video ") + what + ": " + error.what());
        }
    }
}

void Admob::Awake() {
    adUnitId_ = DeploymentSettings(GetEngine()).rewardedAdUnitId;
    // The consent has to be read before the request below, which copies NPA into its extras.
    Guarded("set-up", &Admob::ReadStoredConsent);
    UpdateVideoReadySprite();
    Guarded("request", &Admob::RequestRewardBasedVideo);
}

void Admob::Start() {
    instance = this;
}

void Admob::ReadStoredConsent() {
    const platform::Preferences& prefs = platform::Prefs();
    // Without a stored answer NPA keeps the value it has; with one, only a stored 1 turns it on.
    if (prefs.HasKey("EAAConsented")) {
        NPA = prefs.GetInt("NPA") == 1;
    }
}

void Admob::RequestRewardBasedVideo() {
    rewardBasedVideo = &platform::Ads();
    platform::AdRequest request;
    request.extras["npa"] = NPA ? "1" : "0";
    rewardBasedVideo->LoadRewardedVideo(adUnitId_, request,
                                        [](bool /*loaded*/) { UpdateVideoReadySprite(); });
}

void Admob::OnApplicationPause(bool inBackground) {
    inBackground_ = inBackground;
    if (!inBackground && popupWaiting_) {
        // Cleared before the pop-up is shown, so one that was held back comes up once and not at
        // every return.
        popupWaiting_ = false;
        ShowRewardedPopup();
    }
    if (!inBackground && !IsVideoLoaded()) {
        Guarded("reload", &Admob::RequestRewardBasedVideo);
    }
}

bool Admob::IsVideoLoaded() {
    // Static, so it can be asked before Start or after the component is gone; `instance` is null
    // then and the answer is false.
    return instance != nullptr && instance->rewardBasedVideo != nullptr &&
           instance->rewardBasedVideo->IsRewardedVideoLoaded();
}

void Admob::UpdateVideoReadySprite() {
    UpdateVideoReadySprite(IsVideoLoaded());
}

void Admob::UpdateVideoReadySprite(bool b) {
    if (RewardView* screen = currentView != nullptr ? currentView() : nullptr) {
        screen->SetVideoReady(b);
    }
}

void Admob::ShowRewardedVideo() {
    if (!IsVideoLoaded()) {
        return;
    }
    // The hint does not wait for the video's own reward: it comes a second after the show.
    Invoke(kRewardDelay, [this] { InvokeToast(); });
    rewardBasedVideo->ShowRewardedVideo([] {});
    UpdateVideoReadySprite(false);
}

void Admob::InvokeToast() {
    platform::Preferences& prefs = platform::Prefs();
    // The count is capped: a player who already has kMostHints stays at that number.
    prefs.SetInt("Hints", std::min(StoredHints() + 1, kMostHints));
    if (RewardView* screen = currentView != nullptr ? currentView() : nullptr) {
        screen->UpdateHintsCount();
    }
    // Over the video it would show through; it comes when the player is back.
    if (inBackground_) {
        popupWaiting_ = true;
    } else {
        ShowRewardedPopup();
    }
    if (!prefs.HasKey("Rewarded")) {
        // Written before the check, because CheckAchievement reads "Rewarded" back and compares it
        // with 1. The key also keeps later rewards from coming through here again.
        prefs.SetInt("Rewarded", 1);
        GameCenterAI::CheckAchievement("RewardedAch", "Rewarded", 1,
                                       GameCenterAI::AchievementId("RewardedAch"));
    }
}

void Admob::ShowRewardedPopup() {
    if (RewardView* screen = currentView != nullptr ? currentView() : nullptr) {
        screen->ShowRewardedPopup();
    }
}

void Admob::Register(engine::ComponentRegistry& registry) {
    registry.Add<Admob>("Admob");
}

}  // namespace corvela
