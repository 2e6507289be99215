/*
 * Runs the game without a display and keeps its picture in memory. The constructor picks one of
 * two preference stores, sets SDL up on its dummy driver and hands the parts to the game assembly.
 * Time moves only when Advance or Frame is called, by a fixed step each time, and Save writes out
 * the picture drawn so far.
 */
#include "ScreenshotGame.h"

#include <cmath>

#include "GameLook.h"
#include "headless/FolderResources.h"
#include "sdl/PreferredLocale.h"

namespace corvela::desktop {

namespace {

// SDL without a display, whatever the environment says: nothing may depend on the machine.
Uint32 HeadlessSubsystems() {
    // The hints must be in place before SDL starts, so they are set while the argument for
    // libraries_ is being worked out.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_OVERRIDE);
    return SDL_INIT_VIDEO | SDL_INIT_EVENTS;
}

}  // namespace

// Members are built in the order the header declares them, whatever the order here: the stores
// before preferences_, libraries_ before target_, target_ before the renderer that uses it, and
// game_ last because it is handed the others.
ScreenshotGame::ScreenshotGame(const ScreenSize& screen, const DesktopFiles& files,
                               const std::string& scene, HeadlessStore store)
    : memoryStore_(store == HeadlessStore::Memory ? std::make_unique<backends::MemoryPreferences>()
                                                  : nullptr),
      folderStore_(store == HeadlessStore::DataFolder
                       ? std::make_unique<backends::SqlitePreferences>(log_)
                       : nullptr),
      preferences_(memoryStore_ ? static_cast<platform::Preferences*>(memoryStore_.get())
                                : folderStore_.get()),
      settings_(LoadGameSettings(backends::FolderResources(files.assets), log_)),
      libraries_(HeadlessSubsystems()),
      target_(screen.width, screen.height),
      host_(log_, backends::ReadPreferredLocale().language, screen.width, screen.height),
      renderer_(target_.Renderer(), {files.assets / "sprites", files.font}, log_),
      phone_(log_, host_, backends::ReadPreferredLocale().country, settings_.storePageUrl),
      game_({files.assets, host_, renderer_, log_, *preferences_, gamesStore_, audio_, nullptr,
             phone_, calendar_, settings_, BackgroundMode::WorkerThread}) {
    renderer_.SetClearColor(kBackground);
    host_.KeepBrowserClosed();
    game_.Start(scene);
}

void ScreenshotGame::Advance(double seconds) {
    // Whole frames by count, so that rounding cannot add or drop one; at least one to draw.
    const auto frames = std::max(1L, std::lround(seconds / kFrame));
    // 0.1 seconds gives 6 frames; 0 seconds still gives 1.
    for (long i = 0; i < frames; ++i) {
        Frame();
    }
}

void ScreenshotGame::Frame() {
    engine::Engine& engine = game_.Engine();
    engine.Tick(kFrame);
    while (engine.SecondsToNextFrame() > 0 && engine.PrepareAhead()) {
    }
}

std::map<std::string, std::variant<int, std::string>> ScreenshotGame::StoredPreferences() const {
    // Just one store exists, so a null memoryStore_ means folderStore_ is set.
    return memoryStore_ ? memoryStore_->Entries() : folderStore_->Entries();
}

bool ScreenshotGame::Save(const std::filesystem::path& file, std::string& error) const {
    return target_.SavePng(file, error);
}

}  // namespace corvela::desktop
