#pragma once

#include <optional>

#include "GameAssembly.h"
#include "WebOptions.h"
#include "fake/MemoryPreferences.h"
#include "services/GameSettings.h"
#include "web/ConsoleLog.h"
#include "web/IndexedDbPreferences.h"
#include "web/PageEvents.h"
#include "web/WebAudio.h"
#include "web/WebCalendar.h"
#include "web/WebHost.h"
#include "web/WebHttpClient.h"
#include "web/WebPhone.h"
#include "web/WebRenderer.h"

namespace corvela::web {

// The game on the page: made once the page's store and sprites are loaded, then given one
// frame at each of the browser's animation frames.
class WebGame {
  public:
    WebGame(const WebOptions& options, bool throwawayProgress);

    ~WebGame();
    WebGame(const WebGame&) = delete;
    WebGame& operator=(const WebGame&) = delete;

    // The first call loads the first scene and throws std::runtime_error when it does not.
    void Frame();
    // The page is being left: its queued events (going to the background) are heard now.
    void Drain();

  private:
    void Advance();
    void FlushStores();

    WebOptions options_;
    backends::ConsoleLog log_;
    std::optional<backends::IndexedDbPreferences> playerStore_;
    backends::MemoryPreferences throwawayStore_;
    backends::IndexedDbPreferences gamesStore_;
    GameSettings settings_;
    backends::WebHost host_;
    backends::WebRenderer renderer_;
    backends::WebAudio audio_;
    backends::WebPhone phone_;
    backends::WebCalendar calendar_;
    backends::PageEvents events_;
    GameAssembly game_;
    // After the game: it posts its answers to the game's engine, so it goes first.
    std::optional<backends::WebHttpClient> http_;
    double lastFrame_ = 0;
    int framesRun_ = 0;
    bool started_ = false;
    bool inBackground_ = false;
};

}  // namespace corvela::web
