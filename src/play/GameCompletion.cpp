/*
 * Decides when a level is won and carries the win through. The check compares the number of paths
 * on the board with the pair count, then either completes at once or first raises the rating
 * prompt, whose OK, later and never handlers complete in its place. Completion scores the static
 * play state, writes the progress as one group of preferences, and after that opens the panel and
 * reports the star total. The pulse of the solved board runs beside this as a routine, so the
 * writes do not wait for it.
 */
#include <algorithm>
#include <cmath>
#include <exception>
#include <numbers>
#include <string_view>

#include "model/PlayRules.h"
#include "platform/PlatformServices.h"
#include "platform/engine/Engine.h"
#include "platform/ui/PositionTween.h"
#include "platform/ui/Sprite.h"
#include "play/Game.h"
#include "services/GameCenterAI.h"
#include "services/Rating.h"
#include "shell/Panels.h"
#include "shell/PlayEffect.h"
#include "shell/Progress.h"
#include "shell/SceneParts.h"

namespace corvela {

// Also points Stars at the object for the count; a count other than 3 or 2 gives Stars1. Showing
// it is left to the caller.
std::int32_t Game::GetStarsCount() {
    const std::int32_t stars = StarsFor(MoveCount, PairCount);
    Stars = stars == 3 ? Stars3 : stars == 2 ? Stars2 : Stars1;
    return stars;
}

void Game::CheckCompletion() {
    // The count alone decides: with PairCount 5, four paths return here and the fifth goes on.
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
    // A copy, because Level moves on below while `done` must still receive the level just
    // finished.
    const std::int32_t level = Level;
    PlayEffect(&Sound::PlayWin);
    SetShown(FogPanel, true);
    StartRoutine(ShowSolvedBoard());
    const std::string best = LevelStarsKey(Diff, level);
    const std::string done = DiffKey(Diff, "Done");
    CompletionInput input;
    input.diff = Diff;
    input.level = level;
    input.levelCount = GetLevelCount(Diff);
    input.moves = MoveCount;
    input.pairs = PairCount;
    if (prefs.HasKey(best)) {
        input.bestStars = StoredStars(Diff, level);
    }
    input.done = StoredDone(Diff);
    input.tutorialed = prefs.HasKey("Tutorialed");
    const CompletionScore score = ScoreCompletion(input);
    Stars = score.stars == 3 ? Stars3 : score.stars == 2 ? Stars2 : Stars1;
    {
        // The saved game goes as the level counts as done, never one without the other.
        const platform::WritesTogether together(prefs);
        if (score.tutorialDone) {
            prefs.SetInt("Tutorialed", 1);
            GameCenterAI::CheckAchievement("TutAch", "Tutorialed", 1,
                                           GameCenterAI::AchievementId("TutAch"));
        }
        if (score.storeStars) {
            prefs.SetInt(best, score.stars);
        }
        // Asked before Level moves on. With "Done" at 4, a replay of level 4 would otherwise
        // already look like level 5 and delete that level's half-played game.
        if (OwnsSavedGame()) {
            prefs.DeleteKey(DiffKey(Diff, "Save"));
        }
        // Raised after a replay too: OnNext loads whatever Level says, and OnPlayAgain takes one
        // off first. After the last level it exceeds the level count, which sends OnNext to the
        // map.
        Level = level + 1;
        if (score.advanceDone) {
            prefs.SetInt(done, level);
        }
    }
    // What a damaged store falls back to: taken here, not at every write, so that it is
    // always a whole level's progress.
    prefs.KeepGoodCopy();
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

engine::Routine Game::ShowSolvedBoard() {
    // The fog takes the taps at once but dims nothing yet.
    ui::Sprite* fog = FogPanel != nullptr ? FogPanel->GetComponent<ui::Sprite>() : nullptr;
    // Read before it is zeroed, so that the end of the routine can give it back.
    const float fogAlpha = fog != nullptr ? fog->Alpha() : 0;
    if (fog != nullptr) {
        fog->SetAlpha(0);
    }
    const engine::Vec3 scale =
        GameFieldPanel != nullptr ? GameFieldPanel->LocalScale() : engine::Vec3{1, 1, 1};
    constexpr float kStep = 0.02f;
    constexpr float kPulseShare = 0.7f;  // of the pause; the board then rests
    constexpr float kGrowth = 0.06f;
    // Steps of 0.02 up to 0.45 make 23 passes. The growth peaks at about 1.06 near t = 0.16, and
    // from about 0.315 on the share stays at 1, which holds the board at its own size.
    for (float t = 0; t < kSolvedBoardSeconds; t += kStep) {
        const float share = std::min(1.0f, t / (kSolvedBoardSeconds * kPulseShare));
        const float pulse = 1 + kGrowth * std::sin(std::numbers::pi_v<float> * share);
        if (GameFieldPanel != nullptr) {
            // Scaled from the size at the start, not the current one, or the steps would multiply
            // up.
            GameFieldPanel->SetLocalScale({scale.x * pulse, scale.y * pulse, scale.z});
        }
        co_await engine::WaitForSeconds{kStep};
    }
    if (GameFieldPanel != nullptr) {
        // Puts back the exact size, since the sine at the end is only nearly zero.
        GameFieldPanel->SetLocalScale(scale);
    }
    if (fog != nullptr) {
        fog->SetAlpha(fogAlpha);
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

// Leaves the prompt as it is and completes nothing, unlike the three answers above.
void Game::OnRate() {
    PlayEffect(&Sound::PlayButton);
    Rating::OpenStorePage(GetEngine());
}

}  // namespace corvela
