#include <exception>
#include <string_view>

#include "model/PlayRules.h"
#include "platform/PlatformServices.h"
#include "platform/engine/Engine.h"
#include "platform/ui/PositionTween.h"
#include "play/Game.h"
#include "services/GameCenterAI.h"
#include "services/Rating.h"
#include "shell/Panels.h"
#include "shell/PlayEffect.h"
#include "shell/Progress.h"
#include "shell/SceneParts.h"

namespace corvela {

std::int32_t Game::GetStarsCount() {
    const std::int32_t stars = StarsFor(MoveCount, PairCount);
    Stars = stars == 3 ? Stars3 : stars == 2 ? Stars2 : Stars1;
    return stars;
}

void Game::CheckCompletion() {
    if (static_cast<std::int32_t>(Paths.size()) != PairCount) {
        return;
    }
    if (Rating::Answered() || Level < GetLevelCount(Diff)) {
        OnComplete();
        return;
    }
    // The last level of the difficulty: the rating prompt comes first, its answer completes.
    SetShown(FogPanel, true);
    Slide(RatePanel, true);
}

void Game::OnComplete() {
    platform::Preferences& prefs = platform::Prefs();
    const std::int32_t level = Level;
    PlayEffect(&Sound::PlayWin);
    SetShown(FogPanel, true);
    const std::string best = LevelStarsKey(Diff, level);
    const std::string done = DiffKey(Diff, "Done");
    CompletionInput input;
    input.diff = Diff;
    input.level = level;
    input.levelCount = GetLevelCount(Diff);
    input.moves = MoveCount;
    input.pairs = PairCount;
    if (prefs.HasKey(best)) {
        input.bestStars = prefs.GetInt(best);
    }
    input.done = prefs.GetInt(done);
    input.tutorialed = prefs.HasKey("Tutorialed");
    const CompletionScore score = ScoreCompletion(input);
    Stars = score.stars == 3 ? Stars3 : score.stars == 2 ? Stars2 : Stars1;
    if (score.tutorialDone) {
        prefs.SetInt("Tutorialed", 1);
        GameCenterAI::CheckAchievement("TutAch", "Tutorialed", 1,
                                       GameCenterAI::AchievementId("TutAch"));
    }
    if (score.storeStars) {
        prefs.SetInt(best, score.stars);
    }
    if (OwnsSavedGame()) {
        prefs.DeleteKey(DiffKey(Diff, "Save"));
    }
    Level = level + 1;
    if (score.advanceDone) {
        prefs.SetInt(done, level);
    }
    Slide(CompletePanel, true);
    SetShown(Stars, true);
    const std::int32_t total = GetStarTotal();
    GameCenterAI::onSubmitScore(total);
    for (const StarGoal& goal : StarGoals()) {
        GameCenterAI::CheckAchievement(goal.key, total, goal.total,
                                       GameCenterAI::AchievementId(goal.key));
    }
    if (score.masterDue) {
        const std::string master = DiffKey(Diff, "MasterAch");
        GameCenterAI::CheckAchievement(master, 1, 1, GameCenterAI::AchievementId(master));
    }
}

void Game::OnRateOk() {
    SetShown(RatePanel, false);
    PlayEffect(&Sound::PlayButton);
    Rating::Rate(GetEngine());
    OnComplete();
}

void Game::OnRateLater() {
    SetShown(RatePanel, false);
    PlayEffect(&Sound::PlayButton);
    OnComplete();
}

void Game::OnRateNever() {
    SetShown(RatePanel, false);
    PlayEffect(&Sound::PlayButton);
    Rating::Never();
    OnComplete();
}

void Game::OnRate() {
    PlayEffect(&Sound::PlayButton);
    Rating::OpenStorePage(GetEngine());
}

}  // namespace corvela
