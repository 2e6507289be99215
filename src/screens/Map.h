#pragma once

#include <cstdint>
#include <string>

#include "model/Difficulty.h"
#include "shell/HintPanelScreen.h"

namespace corvela::engine {
class ComponentRegistry;
class GameObject;
}  // namespace corvela::engine

namespace corvela::ui {
class Label;
}

namespace corvela {

// Pack and field-size selection: the pack panel, then the four sizes of the chosen pack, with
// the progress of each. The open size panel is remembered across scenes, so that coming back
// from the level selection shows the same pack's sizes again.
class Map : public HintPanelScreen {
  public:
    // The level counts and the star query; what they forward to is the play screen's progress.
    static const std::int32_t Classic5Count, Classic6Count, Classic7Count, Classic8Count;
    static const std::int32_t Bridges5Count, Bridges6Count, Bridges7Count, Bridges8Count;
    static const std::int32_t Greedy5Count, Greedy6Count, Greedy7Count, Greedy8Count;
    static std::int32_t GetLevelCount(Difficulty diff);
    static std::int32_t GetStarsCount(Difficulty diff);

    static inline Map* instance = nullptr;
    // The object name of the size panel opened last; empty: the pack panel is shown.
    static inline std::string panelName;
    // The size panel opened last; it goes with its scene, so only while this scene lives.
    static inline engine::GameObject* currentPanel = nullptr;

    // 1: to the level selection, -1: to the menu, 0: nowhere, when the fade-out ends.
    std::int32_t direction = 0;

    engine::GameObject* MainPanel = nullptr;
    engine::GameObject* PackPanel = nullptr;
    engine::GameObject* ClassicPanel = nullptr;
    engine::GameObject* BridgesPanel = nullptr;
    engine::GameObject* GreedyPanel = nullptr;
    ui::Label* classicPack = nullptr;
    ui::Label* bridgesPack = nullptr;
    ui::Label* greedyPack = nullptr;
    ui::Label* classicLevelDone = nullptr;
    ui::Label* bridgesLevelDone = nullptr;
    ui::Label* greedyLevelDone = nullptr;
    ui::Label* classic5Lbl = nullptr;
    ui::Label* classic6Lbl = nullptr;
    ui::Label* classic7Lbl = nullptr;
    ui::Label* classic8Lbl = nullptr;
    ui::Label* bridges5Lbl = nullptr;
    ui::Label* bridges6Lbl = nullptr;
    ui::Label* bridges7Lbl = nullptr;
    ui::Label* bridges8Lbl = nullptr;
    ui::Label* greedy5Lbl = nullptr;
    ui::Label* greedy6Lbl = nullptr;
    ui::Label* greedy7Lbl = nullptr;
    ui::Label* greedy8Lbl = nullptr;
    ui::Label* selectLbl = nullptr;
    ui::Label* starsLabel = nullptr;
    ui::Label* hintLabel = nullptr;

    Map() = default;
    Map(const Map&) = default;
    ~Map() override;

    void Start() override;
    void OnBackKey() override { OnBack(); }

    void SetResolution();
    void OnClassicPack();
    void OnBridgesPack();
    void OnGreedyPack();
    void OnClassic5();
    void OnClassic6();
    void OnClassic7();
    void OnClassic8();
    void OnBridges5();
    void OnBridges6();
    void OnBridges7();
    void OnBridges8();
    void OnGreedy5();
    void OnGreedy6();
    void OnGreedy7();
    void OnGreedy8();
    void OnBack();
    void OnAlphaFinished();

    static void Register(engine::ComponentRegistry& registry);

  protected:
    ui::Label* HintLabel() const override { return hintLabel; }

  private:
    engine::GameObject* SizePanelOf(Pack pack) const;
    ui::Label* SizeLabelOf(Difficulty diff) const;
    void ChoosePack(Pack pack);
    void ChooseSize(Difficulty diff);
    void ShowPackChoice();
    void ShowPackStars(Pack pack);
    void ShowTotalStars();
    void FillProgress();
};

}  // namespace corvela
