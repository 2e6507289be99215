// When the engine's next frame can differ, so that a host may sleep in between: every kind of
// work that changes a picture keeps it awake, and an idle screen lets it sleep until the next
// due time or an outside event.
#include <gtest/gtest.h>

#include <cmath>
#include <thread>

#include "EngineTestSupport.h"
#include "SceneTestComponents.h"
#include "platform/ThreadSupport.h"
#include "platform/engine/Routine.h"
#include "platform/ui/AlphaTween.h"
#include "platform/ui/Collider.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"

namespace corvela::testing {
namespace {

using engine::GameObject;

// Polls now and then but has nothing to do unless told: the kind of component that must say
// so itself, or it would keep the host awake.
class QuietPoller : public engine::Component {
  public:
    bool busy = false;
    // Lets a test see that time passed in idle did not run any fixed steps.
    int fixedSteps = 0;

    void FixedUpdate() override { ++fixedSteps; }
    bool WantsFrames() const override { return busy; }
};

// Starts each test from a settled picture of one label and one sprite, already drawn once. The
// helpers read the engine's answer to when it next needs a frame: 0 means now, a positive number
// is a wait in seconds, and infinity means that only an outside event can bring work.
class FrameNeedTest : public EngineTest {
  protected:
    FrameNeedTest() {
        RegisterSceneTestTypes(Engine().Registry());
        GameObject& title = Make("Title");
        label = &title.AddComponent<ui::Label>();
        label->SetText("Corvela");
        GameObject& disc = Make("Disc");
        sprite = &disc.AddComponent<ui::Sprite>();
        sprite->SetSpriteName("dot");
        backend.Frame();
    }

    double Next() { return Engine().SecondsToNextFrame(); }
    bool Idle() { return std::isinf(Next()); }
    int Draws() const { return backend.Renderer().DrawCount(); }
    // What a sleeping host does: pass the idle time, then run the frame that is due.
    void SleepAndWake() {
        // An infinite wait has no due frame to wake for. The assertion leaves only this helper, so
        // the calling test goes on.
        const double idle = Next();
        ASSERT_FALSE(std::isinf(idle));
        Engine().PassIdleTime(idle);
        backend.Frame();
    }

    ui::Label* label = nullptr;
    ui::Sprite* sprite = nullptr;
};

TEST_F(FrameNeedTest, AStillSceneIsDrawnOnceAndThenLetsTheHostSleep) {
    EXPECT_EQ(Draws(), 1);
    EXPECT_TRUE(Idle());
    // A whole second of frames passes without a further draw, since nothing in the picture has
    // changed.
    backend.Advance(1);
    EXPECT_EQ(Draws(), 1);
    EXPECT_FALSE(Engine().FrameDrawn());
}

TEST_F(FrameNeedTest, ChangesMadeBetweenFramesAreDrawnInTheNext) {
    // The cases run in turn on the same scene and are not undone, so their order matters: the
    // label is hidden only after its text and colour have been changed, as those changes could not
    // show on a hidden label.
    const struct {
        const char* what;
        std::function<void()> change;
    } cases[] = {
        {"label text", [this] { label->SetText("Loading..."); }},
        {"label colour",
         [this] {
             label->SetColor({1, 0, 0, 1});
         }},
        {"sprite name", [this] { sprite->SetSpriteName("dot_white"); }},
        {"sprite size", [this] { sprite->SetWidth(12); }},
        {"object moved",
         [this] {
             sprite->Object().SetLocalPosition({5, 0, 0});
         }},
        {"object hidden", [this] { label->Object().SetActive(false); }},
        {"screen resized", [this] { backend.Host().SetScreenSize(720, 1280); }},
        {"redraw asked", [this] { Engine().Redraw(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(Idle());
        const int before = Draws();
        c.change();
        // The change alone must ask for a frame, before any frame has run to notice it.
        EXPECT_EQ(Next(), 0);
        backend.Frame();
        EXPECT_TRUE(Engine().FrameDrawn());
        EXPECT_EQ(Draws(), before + 1);
        // One frame is enough to catch up; a change that kept asking for frames would fail here.
        EXPECT_TRUE(Idle());
    }
}

TEST_F(FrameNeedTest, ADelayedCallLetsTheHostSleepUntilItIsDue) {
    auto& poller = Make("Controller").AddComponent<QuietPoller>();
    // Lets the component start first. A component still waiting to start wants a frame at once,
    // which would hide the delay measured below.
    backend.Frame();
    poller.Invoke(0.5f, [this] { label->SetText("Loading..."); });
    EXPECT_NEAR(Next(), 0.5, 1e-4);
    backend.Advance(0.2);
    // Advance moves in whole frames, so the time left may differ from 0.3 by up to one frame.
    EXPECT_NEAR(Next(), 0.3, 1.0 / 60);
    const int before = Draws();
    SleepAndWake();
    EXPECT_EQ(label->Text(), "Loading...");
    EXPECT_EQ(Draws(), before + 1);
    EXPECT_TRUE(Idle());
}

TEST_F(FrameNeedTest, ACallScheduledInAFrameIsDueNoEarlierThanTheNext) {
    auto& poller = Make("Controller").AddComponent<QuietPoller>();
    backend.Frame();
    bool called = false;
    // Even with no delay the call does not run inside Invoke; it waits for the next frame.
    poller.Invoke(0, [&] { called = true; });
    EXPECT_EQ(Next(), 0);
    backend.Frame();
    EXPECT_TRUE(called);
    EXPECT_TRUE(Idle());
}

TEST_F(FrameNeedTest, AWaitingRoutineLetsTheHostSleepUntilItsWaitEnds) {
    auto& poller = Make("Controller").AddComponent<QuietPoller>();
    backend.Frame();
    int steps = 0;
    // The counter is passed as a parameter and not captured. A coroutine keeps its parameters in
    // its own frame, but captures live in the lambda object, which is gone at the end of this
    // statement while the routine is still waiting.
    poller.StartRoutine([](int& count) -> engine::Routine {
        co_await engine::WaitForSeconds{0.25f};
        ++count;
        co_await engine::WaitForSeconds{0.5f};
        ++count;
    }(steps));
    // The first wait already counts from StartRoutine, without a frame in between.
    EXPECT_NEAR(Next(), 0.25, 1e-4);
    SleepAndWake();
    EXPECT_EQ(steps, 1);
    EXPECT_NEAR(Next(), 0.5, 1e-4);
    SleepAndWake();
    EXPECT_EQ(steps, 2);
    EXPECT_TRUE(Idle());
}

// A desktop host sleeps exactly the time the engine names and then asks again: at any clock
// reading and for any wait, that one sleep must bring the routine's step due, or the host
// wakes to wait a rounding error again and again while the screen stands still.
TEST_F(FrameNeedTest, SleepingTheNamedTimeOnceBringsARoutinesStepDue) {
    auto& poller = Make("Controller").AddComponent<QuietPoller>();
    // These are steps added to a clock that is never reset, not readings of it. Each is added once
    // per wait length, which gives 27 different starting times with different rounding.
    for (const double elapsed : {0.0, 0.4, 1.7, 2.5, 5.0, 33.3, 120.9, 91.8, 47.5}) {
        // 0.15 and 1/3 have no exact binary form, so adding them to the clock rounds, while 0.5 is
        // exact.
        for (const float wait : {0.15f, 0.5f, 1.0f / 3}) {
            backend.Advance(elapsed);
            const double startedAt = Engine().GetTime().now;
            int steps = 0;
            poller.StartRoutine([](int& count, float seconds) -> engine::Routine {
                co_await engine::WaitForSeconds{seconds};
                ++count;
            }(steps, wait));
            backend.Frame(1e-4);  // the frame that started it ends; the host measures its idle
            Engine().PassIdleTime(Next());
            // Had the sleep ended just short of the due time, a tiny positive rest would be left
            // here instead of 0.
            EXPECT_EQ(Next(), 0) << "clock " << startedAt << " s, wait " << wait << " s";
            // The frame is only a microsecond long, so it cannot make up for a sleep that was too
            // short by more than that.
            backend.Frame(1e-6);
            EXPECT_EQ(steps, 1) << "clock " << startedAt << " s, wait " << wait << " s";
        }
    }
}

TEST_F(FrameNeedTest, APlayingTweenKeepsFramesComingUntilItEnds) {
    GameObject& panel = Make("MainPanel");
    panel.AddComponent<ui::Panel>();
    auto& fade = panel.AddComponent<ui::AlphaTween>();
    fade.SetDuration(0.3f);
    // Held back so that the scene can settle first; enabling it below is what starts the fade.
    fade.SetEnabled(false);
    backend.Frame();
    ASSERT_TRUE(Idle());
    fade.SetEnabled(true);
    int frames = 0;
    // The limit makes a tween that never ends fail the test instead of hanging it.
    while (Next() == 0 && frames < 100) {
        backend.Frame();
        ++frames;
    }
    EXPECT_FALSE(fade.IsPlaying());
    // 0.3 seconds at 60 frames a second are 18 frames, give or take two for the first and last.
    EXPECT_NEAR(frames, 0.3 * 60, 2);
    EXPECT_TRUE(Idle());
}

TEST_F(FrameNeedTest, APostWakesTheHostFromAnyThreadAndRunsInTheNextFrame) {
    if (!platform::kHasThreads) {
        GTEST_SKIP() << "this build has no threads";
    }
    int wakes = 0;
    Engine().SetWakeUp([&wakes] { ++wakes; });
    bool ran = false;
    std::thread worker([&] { Engine().Post([&] { ran = true; }); });
    // The wake-up runs on the worker's thread and the counter is a plain int, so it may be read
    // only after the join.
    worker.join();
    EXPECT_EQ(wakes, 1);
    // Posting has woken the host but not run the function, which waits for the frame below.
    EXPECT_EQ(Next(), 0);
    backend.Frame();
    EXPECT_TRUE(ran);
    EXPECT_TRUE(Idle());
    // The callback refers to a local counter, so it is removed before that goes out of scope. The
    // post that follows must then leave the count at 1.
    Engine().SetWakeUp({});
    Engine().Post([] {});
    EXPECT_EQ(wakes, 1);
}

TEST_F(FrameNeedTest, InputAndSceneLoadsWantAFrame) {
    GameObject& button = Make("Button");
    button.AddComponent<ui::Collider>();
    backend.Frame();
    ASSERT_TRUE(Idle());
    backend.Press({0, 0});
    // Press and release each ask for a frame of their own, as each has to be handled.
    EXPECT_EQ(Next(), 0);
    backend.Frame();
    backend.Release();
    EXPECT_EQ(Next(), 0);
    backend.Frame();
    EXPECT_TRUE(Idle());

    Engine().LoadScene("basic");
    // The load is only requested so far; the scene's name is checked after the frame that carries
    // it out.
    EXPECT_EQ(Next(), 0);
    backend.Frame();
    EXPECT_EQ(Engine().SceneName(), "basic");
    backend.Advance(2);
    EXPECT_TRUE(Idle());
}

TEST_F(FrameNeedTest, ComponentsWithTheirOwnUpdatesKeepFramesComingUnlessTheySayOtherwise) {
    auto& probe = Make("Probe").AddComponent<Probe>();
    backend.Frame();
    // Probe has its own Update and does not override WantsFrames, so the engine has to assume that
    // any frame may matter.
    EXPECT_EQ(Next(), 0);
    probe.SetEnabled(false);
    EXPECT_TRUE(Idle());

    auto& poller = Make("Poller").AddComponent<QuietPoller>();
    EXPECT_EQ(Next(), 0);  // waits to start
    backend.Frame();
    EXPECT_TRUE(Idle());
    // A plain field that tells the engine nothing, so the next line passes only if WantsFrames is
    // asked anew each time.
    poller.busy = true;
    EXPECT_EQ(Next(), 0);
}

TEST_F(FrameNeedTest, AComponentOnAHiddenObjectWaitsToStartWithoutKeepingTheHostAwake) {
    GameObject& hidden = Make("Hidden");
    hidden.SetActive(false);
    hidden.AddComponent<QuietPoller>();
    backend.Frame();
    EXPECT_TRUE(Idle());
    hidden.SetActive(true);
    // Showing the object frees the waiting start, and that counts as work due now.
    EXPECT_EQ(Next(), 0);
}

TEST_F(FrameNeedTest, IdleTimeMovesTheClocksOnWithoutRunningTheSkippedFixedSteps) {
    auto& poller = Make("Poller").AddComponent<QuietPoller>();
    backend.Frame();
    // A copy, so that it still holds the old clock after the idle time has passed.
    const engine::Time before = Engine().GetTime();
    const int steps = poller.fixedSteps;
    Engine().PassIdleTime(10.005);
    const engine::Time& after = Engine().GetTime();
    EXPECT_DOUBLE_EQ(after.now, before.now + 10.005);
    EXPECT_EQ(after.frame, before.frame);
    // Fixed time moves in whole steps of 0.02, so about 10.0 of the 10.005 seconds reach it. The
    // tolerance is one step and a little for rounding.
    EXPECT_NEAR(after.fixedNow - before.fixedNow, 10.0, 0.021);
    EXPECT_LT(after.now - after.fixedNow, engine::Time::kFixedStep);
    EXPECT_EQ(poller.fixedSteps, steps);
    // The rest left over is less than one step, so a frame of exactly one step length brings one
    // fixed step due and not two.
    backend.Frame(0.02);
    EXPECT_EQ(poller.fixedSteps, steps + 1);
}

TEST_F(FrameNeedTest, AnUnsettledRendererGetsTheSameListAgainUntilItSettles) {
    sprite->SetWidth(30);
    backend.Renderer().SetUnsettledFor(3);
    backend.Frame();
    int frames = 0;
    while (Next() == 0 && frames < 10) {
        backend.Frame();
        ++frames;
    }
    // The frame before the loop uses up the first of the three unsettled draws, leaving two for
    // the loop.
    EXPECT_EQ(frames, 2);
    EXPECT_TRUE(Idle());
}

}  // namespace
}  // namespace corvela::testing
