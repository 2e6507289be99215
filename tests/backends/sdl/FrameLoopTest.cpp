#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "DummyVideo.h"
#include "ScriptedIdle.h"
#include "fake/RecordingLog.h"
#include "headless/HeadlessBackend.h"
#include "platform/engine/Component.h"
#include "sdl/FrameLoop.h"
#include "sdl/SdlHost.h"
#include "sdl/SdlLibraries.h"
#include "sdl/SdlWindow.h"

namespace corvela::backends {
namespace {

// Starts a two-second timer on the back key, as the menu's "press again" window and a
// toast's hiding do; notes the engine time of each start and each end.
class TimerOnInput : public engine::Component {
  public:
    std::vector<double> started;
    std::vector<double> fired;

    void OnBackKey() override { StartTimer(); }
    void StartTimer() {
        started.push_back(Now());
        Invoke(2.0f, [this] { fired.push_back(Now()); });
    }

  private:
    double Now() const { return GetEngine().GetTime().now; }
};

class FrameLoopTest : public ::testing::Test {
  protected:
    FrameLoopTest() {
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        timer = &backend.Engine().CreateObject("Timer").AddComponent<TimerOnInput>();
        backend.Frame();
    }

    void Push(SDL_Event event) { SDL_PushEvent(&event); }

    DummyVideo video;
    SdlLibraries libraries{SDL_INIT_VIDEO | SDL_INIT_EVENTS};
    SdlWindow window{WindowOptions{"test", 540, 960, true}};
    RecordingLog log;
    SdlHost host{log, "en", 540, 960};
    HeadlessBackend backend{CORVELA_TEST_DATA_DIR};
    TimerOnInput* timer = nullptr;
    double clock = 100;
};

// The key that ends a long sleep starts its timer at the end of the sleep, so the timer runs
// its whole two seconds instead of firing in the next frame; so does a key that cuts a
// timer's wait short, and the earlier timer still comes on time.
TEST_F(FrameLoopTest, InputThatEndsAnIdleWaitComesAfterTheWait) {
    std::vector<double> idles;
    ScriptedIdle engine(backend.Engine(), [&](double idle) {
        idles.push_back(idle);
        switch (idles.size()) {
            case 1:  // nothing to do: the player comes back five seconds later
                clock += 5;
                Push(EscapeKey());
                break;
            case 2:  // one second into the timer's wait
            case 3:  // its last second, ended by a wake-up that brings no input
                clock += 1;
                Push(idles.size() == 2 ? EscapeKey() : Wake());
                break;
            default:
                ScriptedIdle::Quit();
                break;
        }
    });
    const double start = backend.Engine().GetTime().now;
    FrameLoop(window, host, engine, [&] { return clock; }).Run();

    ASSERT_GE(idles.size(), 4U);
    EXPECT_TRUE(std::isinf(idles[0]));
    EXPECT_NEAR(idles[1], 2.0, 1e-3);
    EXPECT_NEAR(idles[2], 1.0, 1e-3);
    ASSERT_EQ(timer->started.size(), 2U);
    EXPECT_NEAR(timer->started[0] - start, 5.0, 1e-3) << "the key came before the wait";
    EXPECT_NEAR(timer->started[1] - start, 6.0, 1e-3);
    ASSERT_EQ(timer->fired.size(), 1U) << "a timer ended early, or never";
    EXPECT_NEAR(timer->fired[0] - timer->started[0], 2.0, 1e-3);
}

}  // namespace
}  // namespace corvela::backends
