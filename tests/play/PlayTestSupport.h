#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "fake/MemoryPreferences.h"
#include "fake/RecordingLog.h"
#include "fake/ScriptedAdvertising.h"
#include "fake/SilentAudio.h"
#include "game/GameComponents.h"
#include "headless/HeadlessBackend.h"
#include "headless/LocalFiles.h"
#include "localgames/LocalGameServices.h"
#include "model/Difficulty.h"
#include "model/Point.h"
#include "platform/FrameSlicedWork.h"
#include "platform/PlatformServices.h"
#include "platform/ThreadSupport.h"
#include "platform/WorkerThreadWork.h"
#include "platform/engine/Color.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "play/Cell.h"
#include "play/Game.h"
#include "play/Half.h"
#include "screens/Levels.h"
#include "screens/Map.h"
#include "screens/Menu.h"
#include "services/AchievementKeys.h"
#include "services/Admob.h"
#include "services/GameCenterAI.h"
#include "services/GameSettings.h"
#include "services/Localizations.h"
#include "services/OnlineState.h"
#include "services/Sound.h"

namespace corvela::testing {

inline std::filesystem::path TestLevel(const std::string& name) {
    return std::filesystem::path(CORVELA_TEST_DATA_DIR) / name;
}

inline engine::Color Hex(unsigned rgb) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f,
            static_cast<float>((rgb >> 8) & 0xFF) / 255.0f, static_cast<float>(rgb & 0xFF) / 255.0f,
            1};
}

inline constexpr engine::Color kTransparent{0, 0, 0, 0};

// The diagnostic log for the whole test run. A search that a scene change left behind may
// still be finishing on its thread when a test ends and writes its line there; this log is
// never destroyed, so that line always has somewhere to go.
inline backends::RecordingLog& RunLog() {
    static auto* log = new backends::RecordingLog;
    return *log;
}

inline backends::LocalGamesCatalog CatalogOf(const GameSettings& settings) {
    backends::LocalGamesCatalog catalog;
    for (const AchievementSetting& achievement : settings.achievements) {
        catalog.achievements.push_back({achievement.id, achievement.name});
    }
    catalog.leaderboards.push_back({settings.leaderboardId, settings.leaderboardName});
    return catalog;
}

// The real play scene on the headless engine with the shipped assets, in-memory roles and a
// local game-services account that is signed in and online.
class PlayScreenTest : public ::testing::Test {
  protected:
    explicit PlayScreenTest(const std::filesystem::path& assets = CORVELA_ASSETS_DIR)
        : backend(assets) {
        ResetStatics();
        OnlineState::InternetChecked = true;
        OnlineState::Internet = true;
        RegisterGameComponents(backend.Engine().Registry());
        games = std::make_unique<backends::LocalGameServices>(
            backend.Engine(), gamesStore, CatalogOf(DeploymentSettings(backend.Engine())));
        platform::InstallServices({.preferences = &prefs,
                                   .audio = &audio,
                                   .log = &RunLog(),
                                   .gameServices = games.get(),
                                   .advertising = &ads,
                                   .phone = &backend.Phone(),
                                   .background = DefaultWork(),
                                   .calendar = &backend.Calendar(),
                                   .levelFiles = &files});
    }

    // A build without threads (the browser's) runs the analysis in slices of the frames.
    platform::BackgroundWork* DefaultWork() {
        if constexpr (platform::kHasThreads) {
            return &worker;
        }
        return &slices;
    }

    ~PlayScreenTest() override {
        // The search writes to the log, which goes with the backend.
        if (Game::Analysis && platform::InstalledServices().background == &worker) {
            Game::Analysis->WaitUntilFinished(std::chrono::seconds(10));
        }
        ResetStatics();
    }

    // From now on the level's analysis runs in slices of the frames, as without threads.
    void UseFrameSlices() {
        platform::PlatformServices services = platform::InstalledServices();
        services.background = &slices;
        platform::InstallServices(services);
    }

    static void ResetStatics() {
        platform::InstallServices({});
        Game::Diff = Difficulty::Classic5;
        Game::Level = 1;
        Game::LevelFile.reset();
        Levels::Diff = Difficulty::Classic5;
        Map::panelName.clear();
        Menu::played = false;
        Menu::soundGO = nullptr;
        Menu::musicGO = nullptr;
        Sound::Source = nullptr;
        GameCenterAI::instance = nullptr;
        Admob::instance = nullptr;
        Admob::NPA = false;
        OnlineState::InternetChecked = false;
        OnlineState::Internet = false;
        ResetGameSettings();
    }

    // Opens a shipped level and lets the scene start.
    void Open(Difficulty diff, std::int32_t level) {
        Game::Diff = diff;
        Game::Level = level;
        Game::LevelFile.reset();
        Load();
    }

    // Opens a level file of tests/play/data as level `level` of `diff`.
    void OpenFile(const std::string& name, Difficulty diff, std::int32_t level = 1) {
        Game::Diff = diff;
        Game::Level = level;
        Game::LevelFile = TestLevel(name);
        Load();
    }

    // Two numbers, each a 2 beside its endpoint, on a field of the difficulty's size.
    void OpenPair(Difficulty diff, std::int32_t level) {
        OpenFile("pair-" + std::to_string(GetFieldSize(diff)), diff, level);
    }

    void Load() {
        backend.Engine().LoadScene("game");
        backend.Advance(0.1);
        ASSERT_NE(Game::instance, nullptr) << "the game scene did not start";
        ASSERT_FALSE(Shown(Screen().levelMessage)) << Screen().levelMessage->Text();
    }

    // Lets the search finish, so that what depends on its solutions is settled.
    void FinishSearch() {
        ASSERT_TRUE(Game::Analysis);
        if (platform::InstalledServices().background == &slices) {
            for (int frame = 0; frame < 10'000 && !Game::Analysis->Finished(); ++frame) {
                backend.Advance(1.0 / 60);
            }
        }
        ASSERT_TRUE(Game::Analysis->WaitUntilFinished(std::chrono::seconds(10)));
        backend.Advance(0.05);
    }

    // The cells of a path of the first solution the search found, start first.
    std::vector<Point> SolutionPath(std::size_t index) {
        const auto solutions = Game::Solutions->Snapshot();
        if (solutions.empty() || index >= solutions.front()->Paths.size()) {
            ADD_FAILURE() << "no solution path " << index;
            return {};
        }
        const Path& path = *solutions.front()->Paths[index];
        std::vector<Point> stroke{path.startPoint};
        stroke.insert(stroke.end(), path.midPoints.begin(), path.midPoints.end());
        return stroke;
    }

    // Draws every path of the first solution the search found, one after another.
    void PlayFirstSolution() {
        FinishSearch();
        const auto solutions = Game::Solutions->Snapshot();
        ASSERT_FALSE(solutions.empty());
        const auto& paths = solutions.front()->Paths;
        for (std::size_t i = 0; i < paths.size(); ++i) {
            std::vector<Point> stroke{paths[i]->startPoint};
            stroke.insert(stroke.end(), paths[i]->midPoints.begin(), paths[i]->midPoints.end());
            Drag(stroke);
            ASSERT_EQ(Game::Paths.size(), i + 1)
                << "path " << i + 1 << ": " << paths[i]->ToString();
        }
    }

    Game& Screen() { return *Game::instance; }
    Cell& At(std::int32_t row, std::int32_t column) { return Game::CellAt({row, column}); }

    engine::Vec2 CentreOf(const Point& p) {
        return Game::GameField[static_cast<std::size_t>(p.X)][static_cast<std::size_t>(p.Y)]
            ->WorldPosition()
            .xy();
    }

    void Press(const Point& p) { backend.Press(CentreOf(p)); }
    void MoveTo(const Point& p) { backend.MoveTo(CentreOf(p)); }
    void Release() { backend.Release(); }

    // Presses the first cell, moves through the others and releases on the last.
    void Drag(const std::vector<Point>& cells) {
        if (cells.empty()) {
            return;
        }
        Press(cells.front());
        for (std::size_t i = 1; i < cells.size(); ++i) {
            MoveTo(cells[i]);
        }
        Release();
        backend.Frame();
    }

    void Tap(const Point& p) {
        Press(p);
        Release();
        backend.Frame();
    }

    bool TapObject(const std::string& name) {
        const bool found = backend.Tap(name);
        backend.Frame();
        return found;
    }

    // The scene was put in place, or asked for while it does not exist yet.
    bool Opened(const std::string& scene) {
        return backend.Engine().SceneName() == scene ||
               backend.Log().Contains("scene '" + scene + "' not found");
    }

    static bool Shown(const engine::Component* part) { return part->Object().ActiveSelf(); }
    static bool Shown(const engine::GameObject* object) { return object->ActiveSelf(); }

    const engine::Color& PathColor(std::int32_t number) { return Screen().PathColor(number); }

    std::vector<std::string> PlayedClips() {
        std::vector<std::string> clips;
        for (const auto& played : audio.Effects().Played()) {
            clips.push_back(played.clip);
        }
        return clips;
    }

    backends::MemoryPreferences prefs;
    backends::MemoryPreferences gamesStore;
    backends::SilentAudio audio;
    backends::LocalFiles files;
    backends::ScriptedAdvertising ads;
    backends::HeadlessBackend backend;
    std::unique_ptr<backends::LocalGameServices> games;
    platform::WorkerThreadWork worker;
    platform::FrameSlicedWork slices{
        [this](std::function<void()> call) { backend.Engine().Post(std::move(call)); },
        std::chrono::milliseconds(2)};
};

}  // namespace corvela::testing
