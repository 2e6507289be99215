/*
 * Runs the choice of a pack and then of a field size, both within one scene, by showing either
 * PackPanel or one of three size panels. panelName remembers the open size panel by name, so Start
 * can open it again when the scene comes back, and an empty name means the pack choice. Choosing a
 * size stores it in Levels::Diff and fades out; going back closes the size panel first and leaves
 * for the menu only from the pack choice. As on the level selection, direction tells
 * OnAlphaFinished which scene to load.
 */
#include "screens/Map.h"

#include "platform/PlatformServices.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Label.h"
#include "screens/Levels.h"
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

// What fits on one line of a pack card beside its picture.

std::string NameOf(const engine::GameObject* object) {
    return object != nullptr ? object->Name() : std::string();
}

}  // namespace

// Inside the class's scope a plain GetLevelCount would find Map's own static method; the qualified
// name goes straight to the shared function.
const std::int32_t Map::Classic5Count = corvela::GetLevelCount(Difficulty::Classic5);
const std::int32_t Map::Classic6Count = corvela::GetLevelCount(Difficulty::Classic6);
const std::int32_t Map::Classic7Count = corvela::GetLevelCount(Difficulty::Classic7);
const std::int32_t Map::Classic8Count = corvela::GetLevelCount(Difficulty::Classic8);
const std::int32_t Map::Bridges5Count = corvela::GetLevelCount(Difficulty::Bridges5);
const std::int32_t Map::Bridges6Count = corvela::GetLevelCount(Difficulty::Bridges6);
const std::int32_t Map::Bridges7Count = corvela::GetLevelCount(Difficulty::Bridges7);
const std::int32_t Map::Bridges8Count = corvela::GetLevelCount(Difficulty::Bridges8);
const std::int32_t Map::Greedy5Count = corvela::GetLevelCount(Difficulty::Greedy5);
const std::int32_t Map::Greedy6Count = corvela::GetLevelCount(Difficulty::Greedy6);
const std::int32_t Map::Greedy7Count = corvela::GetLevelCount(Difficulty::Greedy7);
const std::int32_t Map::Greedy8Count = corvela::GetLevelCount(Difficulty::Greedy8);

std::int32_t Map::GetLevelCount(Difficulty diff) {
    // The qualifier is essential: without it the method would call itself without end.
    return corvela::GetLevelCount(diff);
}

std::int32_t Map::GetStarsCount(Difficulty diff) {
    // Qualified for the same reason as in GetLevelCount above.
    return corvela::GetStarsCount(diff);
}

Map::~Map() {
    // Only the screen that instance still points to may clear the shared pointers; if another Map
    // has taken its place, they are left to that one.
    if (instance == this) {
        instance = nullptr;
        // The panel goes with this scene; its name stays in panelName.
        currentPanel = nullptr;
    }
}

// Shows the pack choice or the size panel that was open last. The texts are first set for the pack
// choice, and the title is replaced further down if a size panel is open.
void Map::Start() {
    SetResolution();
    instance = this;
    FadeIn(MainPanel);
    FillProgress();
    SetText(hintLabel, HintCountText(StoredHints()));
    Admob::UpdateVideoReadySprite();
    SetText(selectLbl, Localizations::Text("selectPack"));
    SetText(classicPack, Localizations::Text("packClassic"));
    SetText(bridgesPack, Localizations::Text("packBridges"));
    SetText(greedyPack, Localizations::Text("packGreedy"));
    SetText(store1, Localizations::Text("freeHint"));
    for (const Pack pack : {Pack::Classic, Pack::Bridges, Pack::Greedy}) {
        engine::GameObject* panel = SizePanelOf(pack);
        // The check for an empty panelName is needed because NameOf gives an empty string for a
        // missing panel, which would otherwise count as a match.
        SetShown(panel, !panelName.empty() && NameOf(panel) == panelName);
    }
    SetShown(PackPanel, panelName.empty());
    if (panelName.empty()) {
        ShowTotalStars();
        return;
    }
    SetText(selectLbl, Localizations::Text("selectFieldSize"));
    // Reads back which panel the loop above has shown, so it has to come after it. Greedy is what
    // remains when neither of the other two is visible.
    ShowPackStars(Shown(ClassicPanel)   ? Pack::Classic
                  : Shown(BridgesPanel) ? Pack::Bridges
                                        : Pack::Greedy);
}

void Map::SetResolution() {
    FitScreenCamera(GetEngine());
}

// Writes "done out of all" for the three packs and then for each field size. LevelsDone takes a
// Pack or a Difficulty, so the type of the argument decides whether a whole pack or a single size
// is counted.
void Map::FillProgress() {
    SetText(classicLevelDone, OutOf(LevelsDone(Pack::Classic), LevelCount(Pack::Classic)));
    SetText(bridgesLevelDone, OutOf(LevelsDone(Pack::Bridges), LevelCount(Pack::Bridges)));
    SetText(greedyLevelDone, OutOf(LevelsDone(Pack::Greedy), LevelCount(Pack::Greedy)));
    for (const Difficulty diff : kAllDifficulties) {
        SetText(SizeLabelOf(diff), OutOf(LevelsDone(diff), GetLevelCount(diff)));
    }
}

void Map::ShowPackStars(Pack pack) {
    // A level gives at most three stars, so a pack of 100 levels is shown out of 300.
    SetText(starsLabel, OutOf(StarsCount(pack), 3 * LevelCount(pack)));
}

// Puts back the title and the star count as well as the panels, since ChoosePack replaced both
// with those of the pack.
void Map::ShowPackChoice() {
    SetShown(PackPanel, true);
    for (const Pack pack : {Pack::Classic, Pack::Bridges, Pack::Greedy}) {
        SetShown(SizePanelOf(pack), false);
    }
    SetText(selectLbl, Localizations::Text("selectPack"));
    ShowTotalStars();
}

// The pack choice counts stars over all packs, while an open size panel counts those of its own
// pack through ShowPackStars.
void Map::ShowTotalStars() {
    SetText(starsLabel, OutOf(GetStarTotal(), 3 * TotalLevelCount()));
}

engine::GameObject* Map::SizePanelOf(Pack pack) const {
    switch (pack) {
        case Pack::Classic:
            return ClassicPanel;
        case Pack::Bridges:
            return BridgesPanel;
        case Pack::Greedy:
            return GreedyPanel;
    }
    return nullptr;
}

ui::Label* Map::SizeLabelOf(Difficulty diff) const {
    // The order must follow Difficulty's numbers, which start at 1: Classic5 is 1 and takes
    // labels[0], Bridges6 is 6 and takes labels[5]. A number outside 1 to 12 gives no label.
    ui::Label* const labels[] = {classic5Lbl, classic6Lbl, classic7Lbl, classic8Lbl,
                                 bridges5Lbl, bridges6Lbl, bridges7Lbl, bridges8Lbl,
                                 greedy5Lbl,  greedy6Lbl,  greedy7Lbl,  greedy8Lbl};
    const std::int32_t index = ToInt(diff) - 1;
    return index >= 0 && index < 12 ? labels[index] : nullptr;
}

// Opens a pack's size panel without leaving the scene. The name is recorded together with the
// pointer because the pointer is cleared with the scene, while the name lets the next Start find
// the same panel.
void Map::ChoosePack(Pack pack) {
    PlayEffect(&Sound::PlayButton);
    engine::GameObject* panel = SizePanelOf(pack);
    SetShown(panel, true);
    SetShown(PackPanel, false);
    currentPanel = panel;
    panelName = NameOf(panel);
    SetText(selectLbl, Localizations::Text("selectFieldSize"));
    ShowPackStars(pack);
}

void Map::ChooseSize(Difficulty diff) {
    PlayEffect(&Sound::PlayButton);
    // Levels::Start reads Diff for its page, buttons and counts, so it has to be set before that
    // scene loads.
    Levels::Diff = diff;
    direction = 1;
    FadeOutThenLeave(*this);
}

// Handlers are bound without arguments, so each pack button has a method of its own that passes
// the pack on to ChoosePack.
void Map::OnClassicPack() {
    ChoosePack(Pack::Classic);
}
void Map::OnBridgesPack() {
    ChoosePack(Pack::Bridges);
}
void Map::OnGreedyPack() {
    ChoosePack(Pack::Greedy);
}

// The same holds for the twelve size buttons: each method fixes one Difficulty, and ChooseSize
// does the rest.
void Map::OnClassic5() {
    ChooseSize(Difficulty::Classic5);
}
void Map::OnClassic6() {
    ChooseSize(Difficulty::Classic6);
}
void Map::OnClassic7() {
    ChooseSize(Difficulty::Classic7);
}
void Map::OnClassic8() {
    ChooseSize(Difficulty::Classic8);
}
void Map::OnBridges5() {
    ChooseSize(Difficulty::Bridges5);
}
void Map::OnBridges6() {
    ChooseSize(Difficulty::Bridges6);
}
void Map::OnBridges7() {
    ChooseSize(Difficulty::Bridges7);
}
void Map::OnBridges8() {
    ChooseSize(Difficulty::Bridges8);
}
void Map::OnGreedy5() {
    ChooseSize(Difficulty::Greedy5);
}
void Map::OnGreedy6() {
    ChooseSize(Difficulty::Greedy6);
}
void Map::OnGreedy7() {
    ChooseSize(Difficulty::Greedy7);
}
void Map::OnGreedy8() {
    ChooseSize(Difficulty::Greedy8);
}

// Goes back one step at a time. With a size panel open, it returns to the pack choice and stays in
// the scene; a second press finds PackPanel shown and leaves.
void Map::OnBack() {
    PlayEffect(&Sound::PlayButton);
    if (!Shown(PackPanel)) {
        // panelName keeps the size panel: the next pack chosen replaces it.
        ShowPackChoice();
        return;
    }
    // Clearing the name makes the next visit from the menu begin at the pack choice, not in the
    // last size panel.
    panelName.clear();
    direction = -1;
    FadeOutThenLeave(*this);
}

// Any direction other than 1 or -1 loads nothing, so a fade that ends without a choice leaves the
// screen in place.
void Map::OnAlphaFinished() {
    if (direction == 1) {
        GetEngine().LoadScene(std::string(scenes::kLevels));
    } else if (direction == -1) {
        GetEngine().LoadScene(std::string(scenes::kMenu));
    }
}

void Map::Register(engine::ComponentRegistry& registry) {
    // The parts shared with other hint screens are declared first by the base; what follows binds
    // this screen's own fields under the names used in the scene.
    auto type = registry.Add<Map>("Map");
    HintPanelScreen::Declare(type, registry, "Map", std::string(scenes::kMap));
    type.Member("MainPanel", &Map::MainPanel)
        .Member("PackPanel", &Map::PackPanel)
        .Member("ClassicPanel", &Map::ClassicPanel)
        .Member("BridgesPanel", &Map::BridgesPanel)
        .Member("GreedyPanel", &Map::GreedyPanel)
        .Member("classicPack", &Map::classicPack)
        .Member("bridgesPack", &Map::bridgesPack)
        .Member("greedyPack", &Map::greedyPack)
        .Member("classicLevelDone", &Map::classicLevelDone)
        .Member("bridgesLevelDone", &Map::bridgesLevelDone)
        .Member("greedyLevelDone", &Map::greedyLevelDone)
        .Member("classic5Lbl", &Map::classic5Lbl)
        .Member("classic6Lbl", &Map::classic6Lbl)
        .Member("classic7Lbl", &Map::classic7Lbl)
        .Member("classic8Lbl", &Map::classic8Lbl)
        .Member("bridges5Lbl", &Map::bridges5Lbl)
        .Member("bridges6Lbl", &Map::bridges6Lbl)
        .Member("bridges7Lbl", &Map::bridges7Lbl)
        .Member("bridges8Lbl", &Map::bridges8Lbl)
        .Member("greedy5Lbl", &Map::greedy5Lbl)
        .Member("greedy6Lbl", &Map::greedy6Lbl)
        .Member("greedy7Lbl", &Map::greedy7Lbl)
        .Member("greedy8Lbl", &Map::greedy8Lbl)
        .Member("selectLbl", &Map::selectLbl)
        .Member("starsLabel", &Map::starsLabel)
        .Member("hintLabel", &Map::hintLabel);
    // A new pack or size button needs both its method and an entry here, since the string is how
    // its handler is found.
    registry.Handler("Map.OnClassicPack", &Map::OnClassicPack);
    registry.Handler("Map.OnBridgesPack", &Map::OnBridgesPack);
    registry.Handler("Map.OnGreedyPack", &Map::OnGreedyPack);
    registry.Handler("Map.OnClassic5", &Map::OnClassic5);
    registry.Handler("Map.OnClassic6", &Map::OnClassic6);
    registry.Handler("Map.OnClassic7", &Map::OnClassic7);
    registry.Handler("Map.OnClassic8", &Map::OnClassic8);
    registry.Handler("Map.OnBridges5", &Map::OnBridges5);
    registry.Handler("Map.OnBridges6", &Map::OnBridges6);
    registry.Handler("Map.OnBridges7", &Map::OnBridges7);
    registry.Handler("Map.OnBridges8", &Map::OnBridges8);
    registry.Handler("Map.OnGreedy5", &Map::OnGreedy5);
    registry.Handler("Map.OnGreedy6", &Map::OnGreedy6);
    registry.Handler("Map.OnGreedy7", &Map::OnGreedy7);
    registry.Handler("Map.OnGreedy8", &Map::OnGreedy8);
    registry.Handler("Map.OnBack", &Map::OnBack);
    registry.Handler("Map.OnAlphaFinished", &Map::OnAlphaFinished);
}

}  // namespace corvela
