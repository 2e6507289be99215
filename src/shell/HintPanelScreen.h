#pragma once

#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "services/Admob.h"

namespace corvela::engine {
class GameObject;
}
namespace corvela::ui {
class Label;
class Sprite;
}  // namespace corvela::ui

namespace corvela {

// What the three screens that offer free hints (pack selection, level selection, the play
// screen) share: the hint panel with its free entry and camera icon, the reward pop-up, the
// fog behind them and the hint counter. The panel and the pop-up come with the hint_panel
// template; each screen's controller derives from this, points the members at its objects
// and says where it counts hints and whether it is locked.
// The hint count as its badge shows it: up to two digits, beyond that "99+", which the
// badge still holds at a readable size.
std::string HintCountText(int hints);

class HintPanelScreen : public engine::Component, public RewardView {
  public:
    engine::GameObject* StorePanel = nullptr;         // slides in by its position tween
    engine::GameObject* FogPanel = nullptr;           // the screen's overlay behind pop-ups
    engine::GameObject* HintRewardedPanel = nullptr;  // slides in by its position tween
    ui::Sprite* VideoReadySprite = nullptr;           // the camera icon
    ui::Label* store1 = nullptr;                      // the free entry's text

    static constexpr std::string_view kVideoReady = "camera_green";
    static constexpr std::string_view kNoVideo = "camera_gray";

    // Bound to the panel's and the pop-up's buttons.
    void OnShowStore();
    void OnCloseStore();
    void OnGetFreeHint();
    void OnCloseRewarded();
    void UpdateHintsCount() override;

    void ShowRewardedPopup() override;
    void SetVideoReady(bool ready) override;

    // The screen of the loaded scene when that scene offers free hints, else null.
    static HintPanelScreen* Current();
    // The screen registered for `scene` while that scene is loaded, else null.
    static HintPanelScreen* OfScene(std::string_view scene);

    // Makes T's hint-panel members and handlers known under `typeName` ("Game.OnShowStore"),
    // and T's static instance the screen of `scene`.
    template <class T>
    static void Declare(engine::ComponentTypeBuilder<T>& type, engine::ComponentRegistry& registry,
                        const std::string& typeName, const std::string& scene) {
        type.Member("StorePanel", &HintPanelScreen::StorePanel)
            .Member("FogPanel", &HintPanelScreen::FogPanel)
            .Member("HintRewardedPanel", &HintPanelScreen::HintRewardedPanel)
            .Member("VideoReadySprite", &HintPanelScreen::VideoReadySprite)
            .Member("store1", &HintPanelScreen::store1);
        using Handler = void (T::*)();
        registry.Handler(typeName + ".OnShowStore", Handler{&HintPanelScreen::OnShowStore});
        registry.Handler(typeName + ".OnCloseStore", Handler{&HintPanelScreen::OnCloseStore});
        registry.Handler(typeName + ".OnGetFreeHint", Handler{&HintPanelScreen::OnGetFreeHint});
        registry.Handler(typeName + ".OnCloseRewarded", Handler{&HintPanelScreen::OnCloseRewarded});
        registry.Handler(typeName + ".UpdateHintsCount",
                         Handler{&HintPanelScreen::UpdateHintsCount});
        AddScreen(scene, [] { return static_cast<HintPanelScreen*>(T::instance); });
    }

    // The handlers the hint_panel template binds, which run on whichever screen carries it.
    static void Register(engine::ComponentRegistry& registry);

  protected:
    HintPanelScreen() = default;
    HintPanelScreen(const HintPanelScreen&) = default;

    // Where this screen shows the number of hints left.
    virtual ui::Label* HintLabel() const = 0;
    // While set the panel cannot be closed (the play screen draws a hint path).
    virtual bool PanelLocked() const { return false; }
    // While set, closing the panel or the pop-up leaves the fog: another panel stands on it
    // (the play screen's completion).
    virtual bool KeepsFog() const { return false; }

  private:
    static void AddScreen(std::string scene, HintPanelScreen* (*instance)());
};

}  // namespace corvela
