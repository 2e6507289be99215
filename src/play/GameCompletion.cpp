#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <numbers>
#include <string_view>
#include <utility>

#include "platform/PlatformServices.h"
#include "platform/engine/Engine.h"
#include "platform/ui/PositionTween.h"
#include "platform/ui/Sprite.h"
#include "play/Game.h"
#include "play/PlayEffects.h"
#include "play/Progress.h"
#include "services/GameCenterAI.h"
#include "services/GameSettings.h"

namespace corvela {

namespace {

// "Stars200" is due at 250 stars: the key is older than the goal.
constexpr std::array<std::pair<std::string_view, int>, 8> kStarGoals = {{
    {"Stars50", 50},
    {"Stars100", 100},
    {"Stars200", 250},
    {"Stars500", 500},
    {"Stars1000", 1000},
    {"Stars1500", 1500},
    {"Stars2000", 2000},
    {"Stars3000", 3000},
}};

void SlideIn(engine::GameObject* panel) {
    if (panel == nullptr) {
        return;
    }
    if (auto* slide = panel->GetComponent<ui::PositionTween>()) {
        slide->PlayForward();
    }
}

void SetShown(engine::GameObject* object, bool shown) {
    if (object != nullptr) {
        object->SetActive(shown);
    }
}

}  // namespace

std::int32_t Game::GetStarsCount() {
    const std::int32_t extra = MoveCount - PairCount;
    const std::int32_t stars = extra <= 1 ? 3 : extra == 2 ? 2 : 1;
    Stars = stars == 3 ? Stars3 : stars == 2 ? Stars2 : Stars1;
    return stars;
}

void Game::CheckCompletion() {
    if (static_cast<std::int32_t>(Paths.size()) != PairCount) {
        return;
    }
    if (platform::Prefs().HasKey("Rated") || Level < GetLevelCount(Diff)) {
        OnComplete();
        return;
    }
    // The last level of the difficulty: the rating prompt comes first, its answer completes.
    SetShown(FogPanel, true);
    SlideIn(RatePanel);
}

void Game::OnComplete() {
    platform::Preferences& prefs = platform::Prefs();
    const std::int32_t level = Level;
    PlayEffect(&Sound::PlayWin);
    SetShown(FogPanel, true);
    StartRoutine(ShowSolvedBoard());
    const std::int32_t stars = GetStarsCount();
    if (Diff == Difficulty::Classic5 && level == 1 && !prefs.HasKey("Tutorialed")) {
        prefs.SetInt("Tutorialed", 1);
        GameCenterAI::CheckAchievement("TutAch", "Tutorialed", 1,
                                       GameCenterAI::AchievementId("TutAch"));
    }
    const std::string best = LevelStarsKey(Diff, level);
    if (!prefs.HasKey(best) || StoredStars(Diff, level) < stars) {
        prefs.SetInt(best, stars);
    }
    if (OwnsSavedGame()) {
        prefs.DeleteKey(DiffKey(Diff, "Save"));
    }
    Level = level + 1;
    const std::string done = DiffKey(Diff, "Done");
    if (StoredDone(Diff) == level - 1) {
        prefs.SetInt(done, level);
    }
    // What a damaged store falls back to: taken here, not at every write, so that it is
    // always a whole level's progress.
    prefs.KeepGoodCopy();
    SlideIn(CompletePanel);
    SetShown(Stars, true);
    const std::int32_t total = GetStarTotal();
    GameCenterAI::onSubmitScore(total);
    for (const auto& [key, goal] : kStarGoals) {
        GameCenterAI::CheckAchievement(key, total, goal, GameCenterAI::AchievementId(key));
    }
    if (Level > GetLevelCount(Diff)) {
        const std::string master = DiffKey(Diff, "MasterAch");
        GameCenterAI::CheckAchievement(master, 1, 1, GameCenterAI::AchievementId(master));
    }
}

engine::Routine Game::ShowSolvedBoard() {
    // The fog takes the taps at once but dims nothing yet.
    ui::Sprite* fog = FogPanel != nullptr ? FogPanel->GetComponent<ui::Sprite>() : nullptr;
    const float fogAlpha = fog != nullptr ? fog->Alpha() : 0;
    if (fog != nullptr) {
        fog->SetAlpha(0);
    }
    const engine::Vec3 scale =
        GameFieldPanel != nullptr ? GameFieldPanel->LocalScale() : engine::Vec3{1, 1, 1};
    constexpr float kStep = 0.02f;
    constexpr float kPulseShare = 0.7f;  // of the pause; the board then rests
    constexpr float kGrowth = 0.06f;
    for (float t = 0; t < kSolvedBoardSeconds; t += kStep) {
        const float share = std::min(1.0f, t / (kSolvedBoardSeconds * kPulseShare));
        const float pulse = 1 + kGrowth * std::sin(std::numbers::pi_v<float> * share);
        if (GameFieldPanel != nullptr) {
            GameFieldPanel->SetLocalScale({scale.x * pulse, scale.y * pulse, scale.z});
        }
        co_await engine::WaitForSeconds{kStep};
    }
    if (GameFieldPanel != nullptr) {
        GameFieldPanel->SetLocalScale(scale);
    }
    if (fog != nullptr) {
        fog->SetAlpha(fogAlpha);
    }
}

void Game::OnRateOk() {
    SetShown(RatePanel, false);
    platform::Prefs().SetInt("Rated", 1);
    OnRate();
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
    platform::Prefs().SetInt("Rated", 1);
    OnComplete();
}

void Game::OnRate() {
    PlayEffect(&Sound::PlayButton);
    platform::PhonePlatform* phone = platform::InstalledServices().phone;
    const std::string& packageId = DeploymentSettings(GetEngine()).packageId;
    if (phone == nullptr || !phone->OpenStorePage(packageId)) {
        GetEngine().GetLog().Write("The store page of " + packageId + " could not be opened");
    }
}

}  // namespace corvela
