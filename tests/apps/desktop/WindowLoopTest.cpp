#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "../../backends/ScratchDirectory.h"
#include "../../backends/sdl/DummyVideo.h"
#include "../../backends/sdl/ScriptedIdle.h"
#include "ScreenshotGame.h"
#include "fake/RecordingLog.h"
#include "platform/engine/GameObject.h"
#include "sdl/FrameLoop.h"
#include "sdl/SdlHost.h"
#include "sdl/SdlWindow.h"

namespace corvela::desktop {
namespace {

// The real menu in the desktop's own loop, on a clock the test moves over every sleep.
class WindowLoopTest : public ::testing::Test {
  protected:
    WindowLoopTest() { setenv("CORVELA_DATA_DIR", folder.Path().c_str(), 1); }
    ~WindowLoopTest() override { unsetenv("CORVELA_DATA_DIR"); }

    test_support::ScratchDirectory folder;
    backends::DummyVideo video;
};

// After the menu sat untouched, Escape shows "Press again to exit" for its two seconds, and
// a second Escape within them quits.
TEST_F(WindowLoopTest, EscapeTwiceOnTheMenuAfterAnIdleSpellQuits) {
    ScreenshotGame game({540, 960}, {CORVELA_ASSETS_DIR, CORVELA_FONT_FILE}, "menu");
    game.Advance(3);
    ASSERT_EQ(game.Engine().SceneName(), "menu");
    engine::GameObject* toast = game.Engine().Find("Toast");
    ASSERT_NE(toast, nullptr);
    ASSERT_FALSE(toast->ActiveInHierarchy());

    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    backends::SdlWindow window(backends::WindowOptions{"test", 540, 960, true});
    backends::RecordingLog log;
    backends::SdlHost host(log, "en", 540, 960);
    double clock = 100;
    std::vector<double> idles;
    bool toastShown = false;
    bool quitByTheTest = false;
    backends::ScriptedIdle engine(game.Engine(), [&](double idle) {
        idles.push_back(idle);
        if (idles.size() == 1) {  // the player comes back after a while
            clock += 6;
            SDL_Event escape = backends::EscapeKey();
            SDL_PushEvent(&escape);
            return;
        }
        if (toast->ActiveInHierarchy() && !toastShown) {  // half a second of the toast later
            toastShown = true;
            clock += 0.5;
            SDL_Event escape = backends::EscapeKey();
            SDL_PushEvent(&escape);
            return;
        }
        quitByTheTest = true;
        backends::ScriptedIdle::Quit();
    });
    backends::FrameLoop(window, host, engine, [&] { return clock; }).Run();

    EXPECT_TRUE(toastShown) << "the toast was never drawn";
    EXPECT_FALSE(quitByTheTest) << "the second Escape did not quit";
}

}  // namespace
}  // namespace corvela::desktop
