#include <emscripten/emscripten.h>

#include <chrono>
#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "WebGame.h"
#include "WebOptions.h"
#include "headless/LevelFile.h"
#include "model/LevelAnalysis.h"
#include "model/LevelReader.h"
#include "play/PlayLaunch.h"
#include "web/JsBridge.h"

namespace {

using corvela::web::WebGame;
using corvela::web::WebOptions;

struct Page {
    WebOptions options;
    bool throwawayProgress = false;
    std::unique_ptr<WebGame> game;
    bool failed = false;
};

Page& ThePage() {
    static Page page;
    return page;
}

void Fail(const std::string& message) {
    std::fprintf(stderr, "corvela: %s\n", message.c_str());
    ThePage().failed = true;
    corvela_page_failed(message.c_str());
    emscripten_cancel_main_loop();
}

// The game is made at the first animation frame that finds the store open and the font
// loaded, so that the first scene reads the player's progress and measures its texts right
// (its sprites load as it asks for them). Loading that scene and drawing it wait for the
// frames after (WebGame::Frame).
void Frame() {
    Page& page = ThePage();
    try {
        if (!page.game) {
            if (corvela_store_state() == 0 || corvela_canvas_ready() == 0) {
                return;
            }
            page.game = std::make_unique<WebGame>(page.options, page.throwawayProgress);
            corvela_page_started();
            return;
        }
        page.game->Frame();
    } catch (const std::exception& error) {
        Fail(error.what());
    }
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void corvela_web_drain() {
    if (Page& page = ThePage(); page.game && !page.failed) {
        page.game->Drain();
    }
}

// For the web benchmark: milliseconds of one whole analysis of a packaged level, as the page's
// code runs it; -1 when the level does not read.
extern "C" EMSCRIPTEN_KEEPALIVE double corvela_web_time_analysis(int difficulty, int level) {
    const auto diff = corvela::DifficultyFromInt(difficulty);
    if (!diff) {
        return -1;
    }
    corvela::LevelReadResult read = corvela::backends::LoadLevelFile(
        "/assets/" + corvela::LevelResourcePath(*diff, level), *diff);
    const auto* found = std::get_if<corvela::Level>(&read);
    if (found == nullptr) {
        return -1;
    }
    const auto start = std::chrono::steady_clock::now();
    corvela::LevelAnalysis analysis(std::make_shared<const corvela::Field>(found->field),
                                    std::make_shared<corvela::PathOptionList>(found->PathOptions),
                                    std::make_shared<corvela::SolutionList>(), nullptr);
    analysis.Resume(corvela::WorkBudget::NoDeadline());
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

int main(int argc, char** argv) {
    const corvela::PlayLaunch launch =
        corvela::ApplyPlayOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!launch.error.empty()) {
        Fail(launch.error);
        return 0;
    }
    Page& page = ThePage();
    page.options = corvela::web::ParseWebOptions(launch.rest);
    if (!page.options.error.empty()) {
        Fail(page.options.error);
        return 0;
    }
    // The splash, unless the address names a scene or a level (whose screen it opens).
    if (page.options.scene.empty()) {
        page.options.scene = launch.scene.value_or("splash");
    }
    page.throwawayProgress = launch.levelFile;
    corvela_store_open();
    corvela_canvas_preload();
    emscripten_set_main_loop(Frame, 0, false);
    return 0;
}
