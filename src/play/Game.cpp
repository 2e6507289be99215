#include "play/Game.h"

#include "platform/PlatformServices.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Label.h"
#include "platform/ui/PositionTween.h"
#include "play/Cell.h"
#include "screens/Levels.h"
#include "screens/Menu.h"
#include "services/Admob.h"
#include "services/Localizations.h"
#include "shell/PlayEffect.h"
#include "shell/Progress.h"
#include "shell/SceneParts.h"
#include "shell/ScreenFrame.h"

namespace corvela {

Game::~Game() {
    if (instance == this) {
        instance = nullptr;
        // A hint playback ends with its scene; the next screen must not start locked.
        uiLocked = false;
        AbandonSearch();
        // The cells go with the scene.
        GameField.clear();
        GameFieldCells.clear();
        StartCell = nullptr;
    }
}

void Game::Start() {
    // 1. The camera for the screen's shape.
    SetResolution();
    // 2. This is the play screen now; it fades in.
    instance = this;
    FadeIn(MainPanel);
    // 3. Fresh play state: no trail, no paths, no search of an earlier level.
    ResetPlayState();
    // 4. The main menu learns that a level was played in this run.
    Menu::played = true;
    // 5. The hint count, and no moves yet.
    UpdateHintsCount();
    MoveCount = 0;
    // 6. The pack's rules and the field's size.
    IsGreedyMode = IsGreedy(Diff);
    FieldSize = GetFieldSize();
    // 7. The header.
    SetText(sizeLabel, std::to_string(FieldSize) + "x" + std::to_string(FieldSize));
    SetText(levelLabel, std::to_string(Level));
    // 8. The field from the level file, a saved game of this level restored into it, then
    // the candidate paths and the search.
    CreateField();
    const bool levelRead = FillField();
    if (levelRead) {
        FillPathOptions();
    }
    // 9. The counters, which now include a restored game.
    UpdatePathCount();
    UpdateMoveCount();
    // 10. The tutorial's first step.
    tutStep = 1;
    // 11. The texts of the current language.
    SetTexts();
    // 12. The tutorial, on the game's first level only, not on a designer's file.
    if (levelRead && !LevelFile && Level == 1 && Diff == Difficulty::Classic5) {
        StartTutorial();
    }
    // 13. The field's scale, and whether a rewarded video is ready.
    SetFieldScale();
    Admob::UpdateVideoReadySprite();
    // 14. The start sound.
    PlayEffect(&Sound::PlayStart);
}

void Game::ResetPlayState() {
    AbandonSearch();  // also gives the level fresh candidate and solution lists
    board = Board{};
    ClearTrail();
    OpenedCells.clear();
    StartCell = nullptr;
    Cell::CorrectStart = false;
    uiLocked = false;
    bridgeDepth = 4;
}

void Game::SetResolution() {
    FitScreenCamera(GetEngine());
}

void Game::SetTexts() {
    SetText(store1, Localizations::Text("freeHint"));
    SetText(completeLbl, Localizations::Text("levelComplete"));
    SetText(tut1, Localizations::Text("tutStep1"));
    SetText(tut2, Localizations::Text("tutStep2"));
    SetText(tut3, Localizations::Text("tutStep3"));
    SetText(tut4, Localizations::Text("tutStep4"));
    SetText(pathsLbl, Localizations::Text("pairs"));
    SetText(movesLbl, Localizations::Text("moves"));
    SetText(rateText, Localizations::Text("rateText"));
    SetText(never, Localizations::Text("never"));
    SetText(later, Localizations::Text("notNow"));
    SetText(rate, Localizations::Text("rate"));
}

void Game::FixedUpdate() {
    if (hintBtnTweened || Solutions->Count() == 0) {
        return;
    }
    hintBtnTweened = true;
    if (hintBtn != nullptr) {
        if (auto* slide = hintBtn->GetComponent<ui::PositionTween>()) {
            slide->SetEnabled(true);
        }
    }
}

bool Game::WantsFrames() const {
    if (hintBtnTweened) {
        return false;
    }
    // Running first: an analysis that has finished has published every solution it found.
    const bool searching = Analysis && !Analysis->Finished();
    return searching || Solutions->Count() > 0;
}

void Game::StartTutorial() {
    SetShown(hintBtn, false);
    SetShown(FogPanel, true);
    SetShown(Step1, true);
}

void Game::LeaveTutorialStep(std::int32_t step) {
    enum class Fog { Keep, Show, Hide };
    // Each step of the first level's tutorial as it is left: the panel it closes, the one it
    // opens (0: none), the fog, and whether a button was pressed. Steps 2 and 4 are left by
    // the first and the second finished path.
    struct Step {
        std::int32_t closes;
        std::int32_t opens;
        Fog fog;
        bool button;
    };
    static constexpr Step kSteps[] = {
        {1, 2, Fog::Hide, true},  {2, 3, Fog::Show, false}, {3, 4, Fog::Hide, true},
        {4, 5, Fog::Show, false}, {5, 6, Fog::Keep, true},  {6, 0, Fog::Hide, true},
    };
    engine::GameObject* const panels[] = {nullptr, Step1, Step2, Step3, Step4, Step5, Step6};
    const Step& leaving = kSteps[static_cast<std::size_t>(step - 1)];
    if (leaving.button) {
        PlayEffect(&Sound::PlayButton);
    }
    if (leaving.fog != Fog::Keep) {
        SetShown(FogPanel, leaving.fog == Fog::Show);
    }
    SetShown(panels[leaving.closes], false);
    SetShown(panels[leaving.opens], true);
    ++tutStep;
}

void Game::OnOkStep1() {
    LeaveTutorialStep(1);
}

void Game::ShowStep3() {
    LeaveTutorialStep(2);
}

void Game::OnOkStep3() {
    LeaveTutorialStep(3);
}

void Game::ShowStep5() {
    LeaveTutorialStep(4);
}

void Game::OnOkStep5() {
    LeaveTutorialStep(5);
}

void Game::OnOkStep6() {
    LeaveTutorialStep(6);
}

void Game::OnBack() {
    if (uiLocked) {
        return;
    }
    PlayEffect(&Sound::PlayButton);
    back = true;
    FadeOutThenLeave(*this);
}

void Game::OnAlphaFinished() {
    if (!back) {
        return;
    }
    if (!platform::Prefs().HasKey("Tutorialed")) {
        LoadSceneAndLeave(scenes::kMenu);
    } else {
        Levels::Diff = Diff;
        LoadSceneAndLeave(scenes::kLevels);
    }
}

void Game::OnRestart() {
    if (uiLocked) {
        return;
    }
    if (OwnsSavedGame()) {
        platform::Prefs().DeleteKey(DiffKey(Diff, "Save"));
    }
    LoadSceneAndLeave(scenes::kGame);
}

void Game::OnNext() {
    LoadSceneAndLeave(GetLevelCount(Diff) < Level ? scenes::kMap : scenes::kGame);
}

void Game::OnPlayAgain() {
    --Level;
    LoadSceneAndLeave(scenes::kGame);
}

void Game::TestNext() {
    OnComplete();
    OnNext();
}

void Game::LoadSceneAndLeave(std::string_view scene) {
    GetEngine().IgnoreInputUntilNextScene();
    AbandonSearch();
    GetEngine().LoadScene(std::string(scene));
}

void Game::AbandonSearch() {
    if (Analysis) {
        Analysis->RequestStop();
        Analysis.reset();
    }
    // The search keeps what it reads alive itself; the screen lets go of it.
    PathOptions = std::make_shared<PathOptionList>();
    Solutions = std::make_shared<SolutionList>();
    LevelField.reset();
}

const engine::Color& Game::PathColor(std::int32_t index) const {
    static const engine::Color kWhite;
    if (Colors.empty()) {
        return kWhite;
    }
    const auto count = static_cast<std::int32_t>(Colors.size());
    if (index >= 0 && index < count) {
        return Colors[static_cast<std::size_t>(index)];
    }
    // Numbers beyond the list reuse its path colours rather than fail.
    if (count == 1 || index < 0) {
        return Colors.front();
    }
    const int colour = 1 + (index - 1) % (count - 1);
    return Colors[static_cast<std::size_t>(colour)];
}

Cell& Game::CellAt(const Point& p) {
    return *GameFieldCells[static_cast<std::size_t>(p.X)][static_cast<std::size_t>(p.Y)];
}

void Game::Register(engine::ComponentRegistry& registry) {
    auto type = registry.Add<Game>("Game");
    HintPanelScreen::Declare(type, registry, "Game", "game");
    type.RequiredMember("CellPrefab", &Game::CellPrefab)
        .Member("GameFieldPanel", &Game::GameFieldPanel)
        .Member("MainPanel", &Game::MainPanel)
        .Member("Step1", &Game::Step1)
        .Member("Step2", &Game::Step2)
        .Member("Step3", &Game::Step3)
        .Member("Step4", &Game::Step4)
        .Member("Step5", &Game::Step5)
        .Member("Step6", &Game::Step6)
        .Member("hintBtn", &Game::hintBtn)
        .Member("CompletePanel", &Game::CompletePanel)
        .Member("Stars", &Game::Stars)
        .Member("Stars1", &Game::Stars1)
        .Member("Stars2", &Game::Stars2)
        .Member("Stars3", &Game::Stars3)
        .Member("RatePanel", &Game::RatePanel)
        .Member("hintCountLbl", &Game::hintCountLbl)
        .Member("levelLabel", &Game::levelLabel)
        .Member("sizeLabel", &Game::sizeLabel)
        .Member("pathCountLabel", &Game::pathCountLabel)
        .Member("moveCountLabel", &Game::moveCountLabel)
        .Member("pathsLbl", &Game::pathsLbl)
        .Member("movesLbl", &Game::movesLbl)
        .Member("completeLbl", &Game::completeLbl)
        .Member("tut1", &Game::tut1)
        .Member("tut2", &Game::tut2)
        .Member("tut3", &Game::tut3)
        .Member("tut4", &Game::tut4)
        .Member("rateText", &Game::rateText)
        .Member("never", &Game::never)
        .Member("later", &Game::later)
        .Member("rate", &Game::rate)
        .Member("levelMessage", &Game::levelMessage)
        .Member("Colors", &Game::Colors)
        .Member("bgColor", &Game::bgColor);
    registry.Handler("Game.OnBack", &Game::OnBack);
    registry.Handler("Game.OnHintMode", &Game::OnHintMode);
    registry.Handler("Game.OnAlphaFinished", &Game::OnAlphaFinished);
    registry.Handler("Game.OnRestart", &Game::OnRestart);
    registry.Handler("Game.OnNext", &Game::OnNext);
    registry.Handler("Game.OnPlayAgain", &Game::OnPlayAgain);
    registry.Handler("Game.TestNext", &Game::TestNext);
    registry.Handler("Game.OnOkStep1", &Game::OnOkStep1);
    registry.Handler("Game.OnOkStep3", &Game::OnOkStep3);
    registry.Handler("Game.OnOkStep5", &Game::OnOkStep5);
    registry.Handler("Game.OnOkStep6", &Game::OnOkStep6);
    registry.Handler("Game.OnRateOk", &Game::OnRateOk);
    registry.Handler("Game.OnRateLater", &Game::OnRateLater);
    registry.Handler("Game.OnRateNever", &Game::OnRateNever);
    registry.Handler("Game.OnRate", &Game::OnRate);
}

}  // namespace corvela
