/*
 * Fills the level selection for Diff and moves between its pages. Start derives page from the
 * number of completed levels; the arrows, the grids' position and the visible grid follow from
 * that field, so it is set before them. Turning a page changes it, keeps the old and the new grid
 * visible while the tween runs, and hides the old one in OnPageSlid. To leave, direction is set
 * first and OnAlphaFinished then loads the scene it stands for. The level buttons reach this
 * screen through the static instance.
 */
#include "screens/Levels.h"

#include <optional>
#include <string>

#include "model/LevelReader.h"
#include "platform/PlatformServices.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Collider.h"
#include "platform/ui/PositionTween.h"
#include "platform/ui/Sprite.h"
#include "screens/Lvl.h"
#include "screens/PackProgress.h"
#include "services/Admob.h"
#include "services/Localizations.h"
#include "services/StoredCounts.h"
#include "shell/PlayEffect.h"
#include "shell/Progress.h"
#include "shell/SceneParts.h"
#include "shell/ScreenFrame.h"

namespace corvela {

namespace {

constexpr float kColumnStep = 75;
constexpr float kRowStep = -85;

ui::PositionTween* SlideOf(engine::GameObject* grids) {
    return grids != nullptr ? grids->GetComponent<ui::PositionTween>() : nullptr;
}

// Where level k (from 0) sits in its grid: five columns, five rows.
engine::Vec3 ButtonPosition(std::int32_t k) {
    // Index 32 is the eighth button of the second page: 32 % 25 = 7 gives row 1, and 32 % 5 = 2
    // gives column 2, so x is 150 - 150 = 0 and y is -85. The column can use k directly because a
    // page holds whole rows.
    const std::int32_t row = (k % Levels::kPageSize) / 5;
    return {static_cast<float>(k % 5) * kColumnStep - 2 * kColumnStep,
            static_cast<float>(row) * kRowStep, 0};
}

}  // namespace

std::string Levels::PackAndSize(Difficulty diff) {
    const std::optional<Pack> pack = PackOf(diff);
    if (!pack) {
        return {};
    }
    // Indexed by the pack's value, so the order here must match Pack's enumerators, counted from
    // 0.
    const char* const keys[] = {"packClassic", "packBridges", "packGreedy"};
    const std::string size = std::to_string(GetFieldSize(diff));
    return Localizations::Text(keys[static_cast<int>(*pack)]) + " · " + size + "×" + size;
}

Levels::~Levels() {
    // If another screen has already put itself in instance, that pointer must survive this one's
    // end.
    if (instance == this) {
        instance = nullptr;
    }
}

std::int32_t Levels::PageCount(Difficulty diff) {
    const std::int32_t count = GetLevelCount(diff);
    // Rounds up, so that a partly filled last page counts: 51 levels give 75 / 25 = 3 pages.
    return (count + kPageSize - 1) / kPageSize;
}

std::int32_t Levels::PageOf(Difficulty diff, std::int32_t done) {
    // With 24 levels done the next one is still on page 1; with 25 done it is the first on page 2.
    // When all 150 levels of a pack are done this gives 7, and the last page, 6, is returned
    // instead.
    const std::int32_t page = done / kPageSize + 1;
    const std::int32_t last = PageCount(diff);
    return page < last ? page : last;
}

void Levels::Start() {
    SetResolution();
    instance = this;
    FadeIn(MainPanel);
    page = PageOf(Diff, LevelsDone(Diff));
    LoadLevels();
    SetPageNav();
    PosGrids();
    ShowPages();
    SetText(starsLabel, OutOf(GetStarsCount(Diff), 3 * GetLevelCount(Diff)));
    SetText(hintLabel, HintCountText(StoredHints()));
    Admob::UpdateVideoReadySprite();
    SetText(selectLbl, Localizations::Text("selectLevel"));
    SetText(packLbl, PackAndSize(Diff));
    SetText(store1, Localizations::Text("freeHint"));
}

void Levels::SetResolution() {
    FitScreenCamera(GetEngine());
}

engine::GameObject* Levels::GridFor(std::int32_t k) const {
    engine::GameObject* const grids[] = {Grid1, Grid2, Grid3, Grid4, Grid5, Grid6};
    const std::int32_t index = k / kPageSize;
    // An index past the sixth grid falls back to the last one, which keeps the lookup inside the
    // array.
    return grids[index < 6 ? index : 5];
}

void Levels::LoadLevels() {
    if (LvlItemPrefab == nullptr) {
        return;
    }
    const engine::TextResources& files = GetEngine().Resources();
    for (std::int32_t k = 0; k < kMostButtons; ++k) {
        const std::int32_t level = k + 1;
        if (!files.Exists(LevelResourcePath(Diff, level))) {
            // The first level without a file ends the list, so the levels must be numbered without
            // gaps: a file after a gap would get no button.
            break;
        }
        engine::GameObject& button = GetEngine().Instantiate(*LvlItemPrefab, GridFor(k));
        button.SetName("Level" + std::to_string(level));
        button.SetLocalPosition(ButtonPosition(k));
        button.SetLocalScale(LvlItemPrefab->LocalScale());
        auto* lvl = button.GetComponent<Lvl>();
        if (lvl == nullptr) {
            continue;
        }
        lvl->value = level;
        SetText(lvl->lbl, std::to_string(level));
        // Levels are played in order, so one count decides each button's state. With 10 done, k
        // from 0 to 9 is completed, k = 10 (level 11) is next, and everything after it is locked.
        const std::int32_t done = LevelsDone(Diff);
        if (auto* background = button.GetComponent<ui::Sprite>()) {
            background->SetSpriteName(k < done    ? "level_comp"
                                      : k == done ? "next_level"
                                                  : "lock_level_empty");
        }
        SetShown(lvl->lockGo, k > done);
        if (lvl->lbl != nullptr) {
            SetShown(&lvl->lbl->Object(), k <= done);
        }
        // A completed level shows exactly one of the three star objects, star1 even when the
        // stored count is 0. For the other levels the objects stay as the prefab has them.
        if (k < done) {
            const std::int32_t stars = StoredStars(Diff, level);
            SetShown(lvl->star1, stars <= 1);
            SetShown(lvl->star2, stars == 2);
            SetShown(lvl->star3, stars >= 3);
        }
        // This is what keeps a locked level closed to taps; Lvl::OnPlay does not compare its
        // number with the progress.
        if (auto* collider = button.GetComponent<ui::Collider>()) {
            collider->SetEnabled(k <= done);
        }
    }
}

// Hides the arrow that would lead off the pack. The comparisons rely on Difficulty being ordered
// Classic, Bridges, Greedy: page 2 is the last for Greedy, page 3 for Bridges and page 6 for
// Classic. PageCount is not asked, so a change in a pack's number of pages has to be made here as
// well.
void Levels::SetPageNav() {
    const std::int32_t diff = ToInt(Diff);
    switch (page) {
        case 1:
            SetShown(PrevButton, false);
            SetShown(NextButton, true);
            break;
        case 2:
            SetShown(PrevButton, true);
            SetShown(NextButton, diff < ToInt(Difficulty::Greedy5));
            break;
        case 3:
            SetShown(PrevButton, true);
            SetShown(NextButton, diff < ToInt(Difficulty::Bridges5));
            break;
        case 4:
        case 5:
            SetShown(PrevButton, true);
            SetShown(NextButton, true);
            break;
        case 6:
            SetShown(PrevButton, true);
            SetShown(NextButton, false);
            break;
        default:
            break;
    }
}

void Levels::PosGrids() {
    engine::GameObject* grids = GetEngine().Find("Grids");
    if (grids == nullptr) {
        return;
    }
    // The pages lie side by side under one parent, which moves left by a page width for each page
    // passed: page 3 puts it at x = -1000.
    const engine::Vec3 position{-kPageWidth * static_cast<float>(page - 1), kGridsHeight, 0};
    grids->SetLocalPosition(position);
    // Page 1 keeps the slide's start from the scene.
    if (ui::PositionTween* slide = SlideOf(grids); slide != nullptr && page >= 2) {
        slide->SetFrom(position);
    }
}

// step is 1 or -1. page is not bounded here; it stays in range because SetPageNav hides the arrow
// at either end. A press during a slide is heard but otherwise ignored, so each slide starts from
// a settled page.
void Levels::TurnPage(std::int32_t step) {
    PlayEffect(&Sound::PlayButton);
    engine::GameObject* grids = GetEngine().Find("Grids");
    ui::PositionTween* slide = SlideOf(grids);
    if (slide != nullptr && slide->IsPlaying()) {
        return;
    }
    const std::int32_t leaving = page;
    page += step;
    // The old page may stay visible only if a slide will run, since OnPageSlid is what hides it
    // afterwards.
    ShowPages(slide != nullptr ? leaving : 0);
    if (slide != nullptr) {
        const engine::Vec3 from = grids->LocalPosition();
        slide->SetFrom(from);
        // Going from page 1 to page 2 slides the parent from x = 0 to x = -500; going back adds
        // the width again.
        slide->SetTo({from.x - kPageWidth * static_cast<float>(step), from.y, from.z});
        slide->ResetToBeginning();
        slide->PlayForward();
    }
    SetPageNav();
}

void Levels::ShowPages(std::int32_t leaving) {
    engine::GameObject* const grids[] = {Grid1, Grid2, Grid3, Grid4, Grid5, Grid6};
    for (std::int32_t p = 1; p <= 6; ++p) {
        // Pages count from 1, so a leaving of 0 matches none and only the current page is shown.
        SetShown(grids[p - 1], p == page || p == leaving);
    }
}

void Levels::OnPageSlid() {
    ShowPages();
}

void Levels::OnNext() {
    TurnPage(1);
}

void Levels::OnPrev() {
    TurnPage(-1);
}

void Levels::OnBack() {
    PlayEffect(&Sound::PlayButton);
    // Must be set before the fade, because OnAlphaFinished picks the scene by it.
    direction = -1;
    FadeOutThenLeave(*this);
}

void Levels::OnAlphaFinished() {
    if (direction == 1) {
        GetEngine().LoadScene(std::string(scenes::kGame));
    } else if (direction == -1) {
        GetEngine().LoadScene(std::string(scenes::kMap));
    }
}

void Levels::Register(engine::ComponentRegistry& registry) {
    auto type = registry.Add<Levels>("Levels");
    HintPanelScreen::Declare(type, registry, "Levels", std::string(scenes::kLevels));
    type.Member("LvlItemPrefab", &Levels::LvlItemPrefab)
        .Member("Grid1", &Levels::Grid1)
        .Member("Grid2", &Levels::Grid2)
        .Member("Grid3", &Levels::Grid3)
        .Member("Grid4", &Levels::Grid4)
        .Member("Grid5", &Levels::Grid5)
        .Member("Grid6", &Levels::Grid6)
        .Member("PrevButton", &Levels::PrevButton)
        .Member("NextButton", &Levels::NextButton)
        .Member("MainPanel", &Levels::MainPanel)
        .Member("starsLabel", &Levels::starsLabel)
        .Member("hintLabel", &Levels::hintLabel)
        .Member("selectLbl", &Levels::selectLbl)
        .Member("packLbl", &Levels::packLbl);
    // Handlers are looked up by these strings, so a renamed method can keep its string, while a
    // changed string has to be changed wherever it is used.
    registry.Handler("Levels.OnNext", &Levels::OnNext);
    registry.Handler("Levels.OnPrev", &Levels::OnPrev);
    registry.Handler("Levels.OnPageSlid", &Levels::OnPageSlid);
    registry.Handler("Levels.OnBack", &Levels::OnBack);
    registry.Handler("Levels.OnAlphaFinished", &Levels::OnAlphaFinished);
}

}  // namespace corvela
