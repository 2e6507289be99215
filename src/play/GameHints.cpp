#include <algorithm>

#include "model/PlayRules.h"
#include "platform/PlatformServices.h"
#include "platform/engine/Routine.h"
#include "play/Cell.h"
#include "play/Game.h"
#include "play/HintRanking.h"
#include "services/GameCenterAI.h"
#include "services/StoredCounts.h"
#include "shell/PlayEffect.h"

namespace corvela {

void Game::OnHintMode() {
    // A complete level has nothing to hint at: its completion panel is up.
    if (uiLocked || board.Complete()) {
        return;
    }
    platform::Preferences& prefs = platform::Prefs();
    if (StoredHints() <= 0) {
        OnShowStore();
        return;
    }
    // The button only shows once a solution exists; a hint with none to draw from would take
    // the player's hint for nothing.
    if (Solutions->Count() == 0) {
        return;
    }
    PlayEffect(&Sound::PlayHint);
    // The hint spent and the game with its path survive a kill together.
    const platform::WritesTogether together(prefs);
    prefs.SetInt("Hints", StoredHints() - 1);
    UpdateHintsCount();
    PlaceHintPath();
    SaveGame();
    prefs.SetInt("HintsUsed", SaturatingAdd(StoredCount("HintsUsed"), 1));
    GameCenterAI::CheckAchievement("Hints10", "HintsUsed", 10,
                                   GameCenterAI::AchievementId("Hints10"));
    GameCenterAI::CheckAchievement("Hints30", "HintsUsed", 30,
                                   GameCenterAI::AchievementId("Hints30"));
}

void Game::PlaceHintPath() {
    // Ranked and planned under the solutions lock; solution paths never change once recorded,
    // so the plan needs no lock afterwards.
    const HintPlan plan = Solutions->WithLock([](SolutionRecords& solutions) {
        std::int32_t fit = 0;
        if (!Paths.empty()) {
            fit = RankByFit(solutions, Paths);
        }
        auto best = solutions.Materialise(0);
        best->FitPaths = fit;
        return PlanHint(board, *best);
    });
    for (const Point& start : plan.removals) {
        DeletePath(start);
        UpdatePathCount();
    }
    if (!plan.hint) {
        return;
    }
    Paths.push_back(plan.hint);
    UpdatePathCount();
    hintLaid = 0;
    StartRoutine(ShowPath());
}

engine::Routine Game::ShowPath() {
    const std::shared_ptr<const Path> path = Paths.back();
    // Laid on the board already; its cells are shown one by one, as a stroke would draw them.
    uiLocked = true;
    const std::size_t cells = path->midPoints.size() + 1;
    for (std::size_t laid = 1; laid <= cells; ++laid) {
        hintLaid = laid;
        ShowBoard();
        co_await engine::WaitForSeconds{showPathSpeed};
    }
    hintLaid.reset();
    ShowBoard();
    CheckCompletion();
    uiLocked = false;
}

}  // namespace corvela
