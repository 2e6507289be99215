/*
 * Checks when the engine calls a component's Awake, Start, Update, FixedUpdate and pause
 * callbacks. Probes write their events into a journal held by the fixture, so the order across
 * objects can be compared as one list. Awake comes inside AddComponent, even on a hidden object,
 * while Start also needs an active object, an enabled component and a frame. The parameterised
 * tests vary the ways a held-back component becomes free and the frame lengths that fixed steps
 * must not depend on.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "EngineTestSupport.h"

namespace corvela::testing {
namespace {

using engine::GameObject;
using ::testing::ElementsAre;

class LifecycleTest : public EngineTest {
  protected:
    std::vector<std::string> journal;
};

TEST_F(LifecycleTest, AwakeAtOnceStartBeforeTheFirstUpdateThenUpdateEveryFrame) {
    GameObject& object = Make("Object");
    object.AddComponent<Probe>(journal, "a");
    EXPECT_THAT(journal, ElementsAre("a:awake"));

    backend.Frame();
    backend.Frame();
    EXPECT_THAT(journal, ElementsAre("a:awake", "a:start", "a:update", "a:update"));
}

// Makes a component on another object in its own Start, as a controller makes its cells.
class Spawner : public engine::Component {
  public:
    explicit Spawner(std::vector<std::string>& journal) : journal_(&journal) {}
    void Start() override {
        // Runs while the engine is going through the starts, so the new component joins a round
        // that is already under way.
        GetEngine().CreateObject("Spawned").AddComponent<Probe>(*journal_, "spawned");
    }

  private:
    std::vector<std::string>* journal_;
};

TEST_F(LifecycleTest, ComponentsMadeDuringStartStartInTheSameFrame) {
    Make("Controller").AddComponent<Spawner>(journal);
    backend.Frame();
    // The engine must take up components added during the starts before it goes on to the updates,
    // or the last two events would come a frame later.
    EXPECT_THAT(journal, ElementsAre("spawned:awake", "spawned:start", "spawned:update"));
}

TEST_F(LifecycleTest, StartWaitsUntilTheObjectIsActiveAndTheComponentEnabled) {
    GameObject& panel = Make("Panel");
    panel.SetActive(false);
    auto& probe = Make("Step1", &panel).AddComponent<Probe>(journal, "step");
    // Two separate obstacles, removed one at a time below: with the panel shown but the component
    // still disabled, nothing may start.
    probe.SetEnabled(false);
    backend.Advance(0.1);
    EXPECT_THAT(journal, ElementsAre("step:awake"));

    panel.SetActive(true);
    backend.Frame();
    EXPECT_THAT(journal, ElementsAre("step:awake"));

    probe.SetEnabled(true);
    backend.Frame();
    EXPECT_THAT(journal, ElementsAre("step:awake", "step:start", "step:update"));
}

// Every way a waiting component on a hidden branch becomes free to start, each on its own:
// it starts in the next frame, and a frame before that starts nothing.
struct FreedCase {
    const char* name;
    // A plain function pointer, so the cases below cannot capture and are handed all three
    // objects, of which each uses those it needs.
    void (*free)(GameObject& hidden, GameObject& waiting, GameObject& shown);
};

// LifecycleTest already derives from the test base class, so only the parameter interface is
// added; TestWithParam would bring in that base a second time.
class WaitingComponentTest : public LifecycleTest,
                             public ::testing::WithParamInterface<FreedCase> {};

TEST_P(WaitingComponentTest, StartsInTheFrameAfterItIsFree) {
    GameObject& shown = Make("Shown");
    GameObject& hidden = Make("Hidden");
    hidden.SetActive(false);
    GameObject& waiting = Make("Waiting", &hidden);
    waiting.AddComponent<Probe>(journal, "w");
    // The component is passed over in two frames before it is freed, so an engine that offered a
    // start only once would fail.
    backend.Frame();
    backend.Frame();
    ASSERT_THAT(journal, ElementsAre("w:awake"));

    GetParam().free(hidden, waiting, shown);
    backend.Frame();
    EXPECT_THAT(journal, ElementsAre("w:awake", "w:start", "w:update"));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, WaitingComponentTest,
    ::testing::Values(FreedCase{"ParentShown", [](GameObject& hidden, GameObject&,
                                                  GameObject&) { hidden.SetActive(true); }},
                      FreedCase{"KeptAcrossLoads",
                                [](GameObject&, GameObject& waiting, GameObject&) {
                                    // The hidden parent stays inactive, so the start shows that a
                                    // kept object no longer depends on it.
                                    waiting.GetEngine().KeepAcrossLoads(waiting);
                                }},
                      FreedCase{"MovedUnderAShownObject",
                                [](GameObject& hidden, GameObject& waiting, GameObject& shown) {
                                    // Only the branch changes: the old parent stays hidden, and
                                    // the detached object goes straight to its new one.
                                    shown.AddChild(hidden.DetachChild(waiting));
                                }},
                      FreedCase{"ShownByAnotherStart",
                                [](GameObject& hidden, GameObject&, GameObject& shown) {
                                    // Opens the hidden branch from within a Start. The test runs
                                    // just one more frame, so the waiting component has to start
                                    // in the same frame as its opener.
                                    struct Opener : engine::Component {
                                        explicit Opener(GameObject& opened) : target(&opened) {}
                                        void Start() override { target->SetActive(true); }
                                        GameObject* target;
                                    };
                                    shown.AddComponent<Opener>(hidden);
                                }}),
    [](const ::testing::TestParamInfo<FreedCase>& way) { return std::string(way.param.name); });

// The total time to run, the length of each frame and the number of fixed steps expected by the
// end.
struct FixedStepCase {
    double seconds;
    double frame;
    int steps;
};

class FixedStepTest : public LifecycleTest, public ::testing::WithParamInterface<FixedStepCase> {};

TEST_P(FixedStepTest, OneFixedStepPerFiftiethOfASecondWhateverTheFrames) {
    // Without a journal the probe notes nothing and only counts.
    auto& probe = Make("Object").AddComponent<Probe>();
    backend.Advance(GetParam().seconds, GetParam().frame);
    EXPECT_EQ(probe.fixedSteps, GetParam().steps);
}

INSTANTIATE_TEST_SUITE_P(Frames, FixedStepTest,
                         ::testing::Values(FixedStepCase{1.0, 1.0 / 60, 50},
                                           FixedStepCase{1.0, 0.05, 50},    // two or three a frame
                                           FixedStepCase{0.1, 0.01, 5},     // one every other frame
                                           FixedStepCase{0.019, 0.019, 0},  // not yet due
                                           FixedStepCase{0.5, 0.5, 25}));   // a long stall

TEST_F(LifecycleTest, GoingToTheBackgroundAndBackReachesActiveComponents) {
    Make("On").AddComponent<Probe>(journal, "on");
    GameObject& off = Make("Off");
    off.AddComponent<Probe>(journal, "off");
    backend.Frame();
    // Hidden only after it has started, so being inactive is the one reason it hears nothing.
    off.SetActive(false);
    // Drops the events of the first frame, leaving only the background changes to compare.
    journal.clear();

    Engine().SetInBackground(true);
    Engine().SetInBackground(true);  // a repeat is no new event
    Engine().SetInBackground(false);
    EXPECT_THAT(journal, ElementsAre("on:background", "on:foreground"));
}

}  // namespace
}  // namespace corvela::testing
