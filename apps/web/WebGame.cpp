#include "WebGame.h"

#include <algorithm>

#include "GameLook.h"
#include "headless/FolderResources.h"
#include "web/JsBridge.h"

namespace corvela::web {

namespace {

// Where the page's package puts the assets in the in-memory file system.
constexpr const char* kAssets = "/assets";
constexpr double kFixedFrame = 1.0 / 60;
// A frame longer than this (a tab in the background, a stall) counts as this long, so that
// timed steps do not all fire at once afterwards.
constexpr double kLongestFrame = 0.1;
// How long an idle frame may spend rasterising ahead.
constexpr double kPrepareSeconds = 0.006;
// A file of the site that the server answers and no cache keeps.
constexpr const char* kOnlineFile = "online.txt";

// A page can read only its own site (another's answer is opaque, and a plain-HTTP one is
// blocked under HTTPS), so the online check asks the site for its small file: reachable means
// online. The marker stays the settings' own, which the site writes into that file.
GameSettings ForThePage(GameSettings settings) {
    settings.checkPageUrl = backends::TakeJsString(corvela_host_site_url(kOnlineFile));
    return settings;
}

}  // namespace

WebGame::WebGame(const WebOptions& options, bool throwawayProgress)
    : options_(options),
      playerStore_(throwawayProgress ? std::nullopt
                                     : std::optional<backends::IndexedDbPreferences>(
                                           std::in_place, "preferences", log_)),
      gamesStore_("localgames", log_),
      settings_(ForThePage(LoadGameSettings(backends::FolderResources(kAssets), log_))),
      phone_(log_, host_, settings_.storePageUrl),
      game_({kAssets, host_, renderer_, log_,
             playerStore_ ? static_cast<platform::Preferences&>(*playerStore_) : throwawayStore_,
             gamesStore_, audio_, nullptr, phone_, calendar_, settings_,
             BackgroundMode::FrameSlices}) {
    if (!options.offline) {
        http_.emplace([this](std::function<void()> call) { game_.Engine().Post(std::move(call)); },
                      log_);
        game_.ConnectNetwork(&*http_);
    }
    renderer_.SetClearColor(kBackground);
    log_.Write("drawing " + std::to_string(host_.ScreenWidth()) + "x" +
               std::to_string(host_.ScreenHeight()) + " pixels on a Canvas 2D");
}

WebGame::~WebGame() {
    game_.ConnectNetwork(nullptr);
}

void WebGame::Frame() {
    // Making the game and loading its first scene are two tasks of the browser, each short
    // enough; the scene's first frame is a third.
    if (!started_) {
        started_ = true;
        game_.Start(options_.scene);
        lastFrame_ = corvela_host_now();
        return;
    }
    Advance();
    // Writes that failed in an earlier frame are tried again.
    FlushStores();
}

void WebGame::Advance() {
    const double now = corvela_host_now();
    const double seconds = std::clamp(now - lastFrame_, 0.0, kLongestFrame);
    lastFrame_ = now;
    inBackground_ = events_.Deliver(game_.Engine());
    if (inBackground_) {
        return;
    }
    if (options_.frames > 0) {
        if (framesRun_ >= options_.frames) {
            return;  // the fixed clock has run out: the picture stands
        }
        game_.Engine().Tick(kFixedFrame);
        if (++framesRun_ == options_.frames) {
            corvela_page_still();
        }
        return;
    }
    // A frame that cannot differ from the last is not run: its time only passes, and a little
    // of it rasterises what waits off screen.
    if (game_.Engine().SecondsToNextFrame() >= seconds) {
        game_.Engine().PassIdleTime(seconds);
        const double until = corvela_host_now() + kPrepareSeconds;
        while (corvela_host_now() < until && game_.Engine().PrepareAhead()) {
        }
        return;
    }
    game_.Engine().Tick(seconds);
}

void WebGame::Drain() {
    if (!started_) {
        FlushStores();
        return;
    }
    inBackground_ = events_.Deliver(game_.Engine());
    FlushStores();
}

void WebGame::FlushStores() {
    if (playerStore_) {
        playerStore_->Flush();
    }
    gamesStore_.Flush();
}

}  // namespace corvela::web
