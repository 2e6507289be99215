#include <algorithm>

#include "platform/PlatformServices.h"
#include "platform/engine/Routine.h"
#include "play/Cell.h"
#include "play/Game.h"
#include "play/HintRanking.h"
#include "play/PlayEffects.h"
#include "services/GameCenterAI.h"

namespace corvela {

namespace {

// The hint path and the solution it was taken from, chosen under the solutions lock.
struct HintChoice {
    std::shared_ptr<const Solution> best;
    std::shared_ptr<const Path> path;  // set when the field is empty
    bool allFit = false;
};

}  // namespace

void Game::OnHintMode() {
    if (uiLocked) {
        return;
    }
    platform::Preferences& prefs = platform::Prefs();
    if (prefs.GetInt("Hints") <= 0) {
        OnShowStore();
        return;
    }
    // The button only shows once a solution exists; a hint with none to draw from would take
    // the player's hint for nothing.
    if (Solutions->Count() == 0) {
        return;
    }
    PlayEffect(&Sound::PlayHint);
    prefs.SetInt("Hints", prefs.GetInt("Hints") - 1);
    UpdateHintsCount();
    PlaceHintPath();
    SaveGame();
    prefs.SetInt("HintsUsed", prefs.GetInt("HintsUsed") + 1);
    GameCenterAI::CheckAchievement("Hints10", "HintsUsed", 10,
                                   GameCenterAI::AchievementId("Hints10"));
    GameCenterAI::CheckAchievement("Hints30", "HintsUsed", 30,
                                   GameCenterAI::AchievementId("Hints30"));
}

void Game::PlaceHintPath() {
    const HintChoice choice = Solutions->WithLock([](SolutionRecords& solutions) {
        HintChoice chosen;
        if (Paths.empty()) {
            chosen.path = solutions.PathOf(0, 0);
            return chosen;
        }
        const std::int32_t fit = RankByFit(solutions, Paths);
        auto best = solutions.Materialise(0);
        best->FitPaths = fit;
        chosen.best = std::move(best);
        chosen.allFit = fit == static_cast<std::int32_t>(Paths.size());
        return chosen;
    });
    // Solution paths never change once recorded: the rest needs no lock.
    if (choice.path) {
        Paths.push_back(choice.path);
        UpdatePathCount();
        StartRoutine(ShowPath());
        return;
    }
    const Solution& best = *choice.best;
    if (choice.allFit) {
        for (const auto& path : best.Paths) {
            if (std::none_of(Paths.begin(), Paths.end(),
                             [&path](const auto& own) { return own->Equals(*path); })) {
                Paths.push_back(path);
                UpdatePathCount();
                StartRoutine(ShowPath());
                return;
            }
        }
        return;
    }
    Point lastRemoved;
    for (const auto& path : std::vector(Paths)) {
        if (!Holds(best, *path)) {
            lastRemoved = path->startPoint;
            DeletePath(path->startPoint);
            UpdatePathCount();
        }
    }
    const std::shared_ptr<const Path> hint = PathFrom(best, lastRemoved);
    if (!hint) {
        return;
    }
    const auto usedCount = [](const Point& p) { return CellAt(p).InputUsed; };
    for (std::size_t i = Paths.size(); i-- > 0;) {
        if (Path::IsCrossed(*Paths[i], *hint, *LevelField, usedCount)) {
            DeletePath(Paths[i]->startPoint);
            UpdatePathCount();
        }
    }
    Paths.push_back(hint);
    StartRoutine(ShowPath());
    UpdatePathCount();
}

engine::Routine Game::ShowPath() {
    const std::shared_ptr<const Path> path = Paths.back();
    uiLocked = true;
    ActivateCell(path->startPoint, path->StartValue);
    StartCell = &CellAt(path->startPoint);
    co_await engine::WaitForSeconds{showPathSpeed};
    for (const Point& p : path->midPoints) {
        ActivateCell(p, path->StartValue);
        co_await engine::WaitForSeconds{showPathSpeed};
    }
    CheckCompletion();
    uiLocked = false;
    CooUsed.clear();
    StartCell = nullptr;
}

}  // namespace corvela
