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

// Level selection: the levels of one difficulty on pages of 25 buttons. Completed levels show
// their stars, the next one to play is marked, later ones are locked; the screen opens on the
// page of the next level.
class Levels : public HintPanelScreen {
  public:
    static constexpr std::int32_t kPageSize = 25;
    static constexpr std::int32_t kMostButtons = 150;
    static constexpr float kPageWidth = 500;
    static constexpr float kGridsHeight = 175;

    // The difficulty shown; the selection screen and the play screen set it before they come.
    static inline Difficulty Diff = Difficulty::Classic5;
    static inline Levels* instance = nullptr;

    engine::GameObject* LvlItemPrefab = nullptr;
    engine::GameObject* Grid1 = nullptr;
    engine::GameObject* Grid2 = nullptr;
    engine::GameObject* Grid3 = nullptr;
    engine::GameObject* Grid4 = nullptr;
    engine::GameObject* Grid5 = nullptr;
    engine::GameObject* Grid6 = nullptr;
    engine::GameObject* PrevButton = nullptr;
    engine::GameObject* NextButton = nullptr;
    engine::GameObject* MainPanel = nullptr;
    ui::Label* starsLabel = nullptr;
    ui::Label* hintLabel = nullptr;
    ui::Label* selectLbl = nullptr;
    // The pack's name and the field size, under the title.
    ui::Label* packLbl = nullptr;

    std::int32_t page = 1;
    // 1: to the play screen, -1: back to the pack choice, 0: nowhere, when the fade-out ends.
    std::int32_t direction = 0;

    Levels() = default;
    Levels(const Levels&) = default;
    ~Levels() override;

    void Start() override;
    void OnBackKey() override { OnBack(); }

    void SetResolution();
    void LoadLevels();
    void SetPageNav();
    void PosGrids();
    void OnNext();
    void OnPrev();
    // The end of a page's slide: from then on only the page it brought is shown.
    void OnPageSlid();
    void OnBack();
    void OnAlphaFinished();

    // Pages of the pack: 6 Classic, 3 Bridges, 2 Greedy.
    static std::int32_t PageCount(Difficulty diff);
    // "Classic pack · 7×7": what the screen shows under its title.
    static std::string PackAndSize(Difficulty diff);
    // The page that holds the next level when `done` levels are completed, at most the last.
    static std::int32_t PageOf(Difficulty diff, std::int32_t done);

    static void Register(engine::ComponentRegistry& registry);

  protected:
    ui::Label* HintLabel() const override { return hintLabel; }

  private:
    engine::GameObject* GridFor(std::int32_t k) const;
    void TurnPage(std::int32_t step);
    // Shows the current page, and while a slide runs the page it leaves; hides the others, so
    // that a wide window shows no neighbour and no neighbour's button takes a tap.
    void ShowPages(std::int32_t leaving = 0);
};

}  // namespace corvela
