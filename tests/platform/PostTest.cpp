/*
 * Hands calls to the engine with Post and checks when, where and in what order they run. A call
 * waits in the engine until a frame runs it, whether it was posted during a frame, between frames
 * or from another thread.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

#include "EngineTestSupport.h"
#include "platform/ThreadSupport.h"

namespace corvela::testing {
namespace {

using ::testing::ElementsAre;

class PostTest : public EngineTest {};

// Posts from inside its first update, as an SDK does when the game calls it.
class PostsInUpdate : public engine::Component {
  public:
    std::vector<std::string> events;
    void Update(float) override {
        ++frames;
        events.push_back("update@" + std::to_string(frames));
        if (frames == 1) {
            // `frames` is read when the call runs, not when it is posted, so the number in the
            // entry is that of the frame that ran it.
            GetEngine().Post([this] { events.push_back("posted@" + std::to_string(frames)); });
        }
    }

  private:
    int frames = 0;
};

TEST_F(PostTest, PostedCallRunsInTheNextFrameNeverInTheOneThatPostedIt) {
    auto& poster = Make("Sdk").AddComponent<PostsInUpdate>();
    backend.Frame();
    EXPECT_THAT(poster.events, ElementsAre("update@1"));
    backend.Frame();
    backend.Frame();
    // The posted call comes after the second update, and the third frame does not repeat it.
    EXPECT_THAT(poster.events, ElementsAre("update@1", "update@2", "posted@2", "update@3"));
}

TEST_F(PostTest, CallPostedBetweenFramesRunsOnceInTheNextFrame) {
    int calls = 0;
    Engine().Post([&] { ++calls; });
    EXPECT_EQ(calls, 0);
    backend.Frame();
    EXPECT_EQ(calls, 1);
    backend.Advance(0.5);
    EXPECT_EQ(calls, 1);
}

TEST_F(PostTest, CallPostedFromAnotherThreadRunsOnTheThreadThatTicks) {
    if (!platform::kHasThreads) {
        GTEST_SKIP() << "this build has no threads";
    }
    std::thread::id ranOn;
    std::thread worker([&] { Engine().Post([&] { ranOn = std::this_thread::get_id(); }); });
    // Joining first makes sure the call is queued before the frame starts. `ranOn` begins as the
    // id of no thread, so a call that never ran would fail the check.
    worker.join();
    backend.Frame();
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST_F(PostTest, PostedCallsKeepTheirOrderAndMayPostMore) {
    std::vector<int> order;
    Engine().Post([&] {
        order.push_back(1);
        Engine().Post([&] { order.push_back(3); });
    });
    Engine().Post([&] { order.push_back(2); });
    backend.Frame();
    // The call that adds 3 is posted while the first call runs, so it waits for the next frame.
    EXPECT_THAT(order, ElementsAre(1, 2));
    backend.Frame();
    EXPECT_THAT(order, ElementsAre(1, 2, 3));
}

}  // namespace
}  // namespace corvela::testing
