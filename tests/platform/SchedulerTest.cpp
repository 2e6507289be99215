/*
 * Runs delayed calls and coroutine routines on the engine's simulated clock and checks when they
 * fire, when they stop and what the scheduler still holds. A test attaches a component to an
 * object, schedules work through it, moves time on with backend.Frame or backend.Advance, then
 * reads what the work wrote into locals or members. The component ties the work to its object, so
 * destroying the object ends it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "platform/engine/Routine.h"

namespace corvela::testing {
namespace {

using engine::GameObject;
using engine::Routine;
using engine::WaitForSeconds;
using ::testing::ElementsAre;

class SchedulerTest : public EngineTest {
  protected:
    double Now() { return Engine().GetTime().now; }
};

TEST_F(SchedulerTest, DelayedCallRunsOnceWhenItsTimeHasCome) {
    auto& probe = Make("Splash").AddComponent<Probe>();
    backend.Frame();
    const double start = Now();
    std::vector<double> calls;
    probe.Invoke(0.5f, [&] { calls.push_back(Now() - start); });

    // Stops 0.01 s short of the due time; the next step takes the total to 0.51 s, past it.
    backend.Advance(0.49);
    EXPECT_TRUE(calls.empty());
    backend.Advance(0.02);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_NEAR(calls[0], 0.5, 1.0 / 60);
    backend.Advance(1);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(SchedulerTest, DelayedCallIsDroppedWhenItsObjectDies) {
    GameObject& object = Make("Object");
    auto& probe = object.AddComponent<Probe>();
    int calls = 0;
    probe.Invoke(0.2f, [&] { ++calls; });
    Engine().Destroy(object);
    backend.Advance(1);
    EXPECT_EQ(calls, 0);
    // The count shows that the entry has left the scheduler, not merely that its lambda stayed
    // silent.
    EXPECT_EQ(Engine().GetScheduler().PendingCalls(), 0u);
}

// Schedules from inside its update, where the frame's due calls and routines run right after.
class ZeroWaits : public engine::Component {
  public:
    std::vector<std::string> events;
    void Update(float) override {
        // The counter goes up even when the method returns early, so an event's suffix tells how
        // many updates had begun when it fired.
        if (updates++ > 0) {
            return;
        }
        Invoke(0, [this] { events.push_back("call@" + std::to_string(updates)); });
        StartRoutine(WaitZero());
    }

  private:
    Routine WaitZero() {
        co_await WaitForSeconds{0};
        events.push_back("routine@" + std::to_string(updates));
    }
    int updates = 0;
};

TEST_F(SchedulerTest, ZeroSecondWaitsEndInTheNextFrameNotTheOneThatAskedForThem) {
    auto& waits = Make("Object").AddComponent<ZeroWaits>();
    backend.Frame();
    EXPECT_TRUE(waits.events.empty());
    backend.Frame();
    // Both were asked for in update 1. The second frame's update raises the counter to 2 before
    // the due work runs, the call ahead of the routine.
    EXPECT_THAT(waits.events, ElementsAre("call@2", "routine@2"));
}

// Stands for the hint playback: steps, each followed by a wait.
Routine Steps(std::vector<double>& times, const engine::Time& time, int count, float wait) {
    for (int i = 0; i < count; ++i) {
        times.push_back(time.now);
        co_await WaitForSeconds{wait};
    }
    times.push_back(-1);  // the end
}

TEST_F(SchedulerTest, RoutineRunsItsFirstStepAtOnceThenOneStepPerWait) {
    auto& probe = Make("Game").AddComponent<Probe>();
    backend.Frame();
    const double start = Now();
    std::vector<double> times;
    probe.StartRoutine(Steps(times, Engine().GetTime(), 3, 0.15f));
    ASSERT_EQ(times.size(), 1u);  // before any frame ran
    EXPECT_EQ(times[0], start);

    backend.Advance(0.15);
    ASSERT_EQ(times.size(), 2u);
    EXPECT_NEAR(times[1] - start, 0.15, 1e-9);
    // Covers two waits: the one ending at 0.30 records a third time, the one ending at 0.45 leaves
    // the loop and adds the -1.
    backend.Advance(0.3);
    ASSERT_EQ(times.size(), 4u);
    EXPECT_NEAR(times[2] - start, 0.30, 1e-9);
    EXPECT_EQ(times[3], -1);
    EXPECT_EQ(Engine().GetScheduler().RunningRoutines(), 0u);
}

// Destroying a suspended coroutine runs the destructors of its locals, which makes the cleanup
// visible from outside.
struct Flag {
    bool* set;
    ~Flag() { *set = true; }
};

Routine Forever(int& steps, bool& cleanedUp) {
    Flag flag{&cleanedUp};  // NOLINT(clang-analyzer-deadcode.DeadStores): kept for its destructor
    for (;;) {
        ++steps;
        co_await WaitForSeconds{0.1f};
    }
}

TEST_F(SchedulerTest, RoutineStopsAndCleansUpWhenItsObjectDies) {
    GameObject& object = Make("Object");
    auto& probe = object.AddComponent<Probe>();
    int steps = 0;
    bool cleanedUp = false;
    probe.StartRoutine(Forever(steps, cleanedUp));
    backend.Advance(0.25);
    // The steps fall at 0, 0.1 and 0.2 s.
    EXPECT_EQ(steps, 3);

    Engine().Destroy(object);
    // Checked before another frame runs, so the cleanup has to happen inside Destroy.
    EXPECT_TRUE(cleanedUp);
    backend.Advance(1);
    EXPECT_EQ(steps, 3);
}

Routine DestroyOwnObject(engine::Engine& engine, GameObject& self, int& stepsAfter) {
    co_await WaitForSeconds{0.1f};
    // Called from within the running coroutine, so the routine can't be torn down until it
    // suspends. From here on self must not be touched.
    engine.Destroy(self);
    ++stepsAfter;  // the routine finishes the step it is in
    co_await WaitForSeconds{0.1f};
    ++stepsAfter;
}

TEST_F(SchedulerTest, RoutineThatDestroysItsOwnObjectEndsAtItsNextWait) {
    GameObject& object = Make("Object");
    int stepsAfter = 0;
    object.AddComponent<Probe>().StartRoutine(DestroyOwnObject(Engine(), object, stepsAfter));
    backend.Advance(0.5);
    EXPECT_EQ(stepsAfter, 1);
    EXPECT_EQ(Engine().GetScheduler().RunningRoutines(), 0u);
}

}  // namespace
}  // namespace corvela::testing
