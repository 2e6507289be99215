/*
 * Checks which components hear the back key and in what order. Listeners add their tags to a
 * journal held by the fixture, which each test compares with the tags it expects. Back delivers
 * during the call itself, but only to components that an earlier frame has started, so the tests
 * run a frame between building objects and pressing.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "EngineTestSupport.h"

namespace corvela::testing {
namespace {

using engine::GameObject;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Notes each back key it hears under its tag.
class BackListener : public engine::Component {
  public:
    BackListener(std::vector<std::string>& journal, std::string tag)
        : journal_(&journal), tag_(std::move(tag)) {}
    void OnBackKey() override { journal_->push_back(tag_); }

  private:
    std::vector<std::string>* journal_;
    std::string tag_;
};

class BackKeyTest : public EngineTest {
  protected:
    std::vector<std::string> journal;
};

TEST_F(BackKeyTest, ReachesRunningComponentsAtOnceInTreeOrder) {
    GameObject& screen = Make("Screen");
    screen.AddComponent<BackListener>(journal, "screen");
    Make("Popup", &screen).AddComponent<BackListener>(journal, "popup");
    Make("Other").AddComponent<BackListener>(journal, "other");
    backend.Frame();

    Engine().Back();
    EXPECT_THAT(journal, ElementsAre("screen", "popup", "other"));
}

TEST_F(BackKeyTest, SkipsInactiveDisabledUnstartedAndDestroyedComponents) {
    Make("Hidden").SetActive(false);
    // Relies on Find returning an object that is inactive.
    Engine().Find("Hidden")->AddComponent<BackListener>(journal, "hidden");
    Make("Disabled").AddComponent<BackListener>(journal, "disabled").SetEnabled(false);
    GameObject& doomed = Make("Doomed");
    doomed.AddComponent<BackListener>(journal, "doomed");
    backend.Frame();
    // This listener has already been started, so its destruction alone must silence it, with no
    // frame run in between.
    Engine().Destroy(doomed);
    Make("New").AddComponent<BackListener>(journal, "new");  // not started before a frame

    Engine().Back();
    EXPECT_THAT(journal, IsEmpty());
}

TEST_F(BackKeyTest, AHandlerLaidOverTheSceneTakesItUntilCleared) {
    Make("Screen").AddComponent<BackListener>(journal, "screen");
    backend.Frame();
    Engine().SetBackHandler([this] {
        journal.push_back("overlay");
        // Clearing is the handler's last act, so it uses none of its captures once the engine has
        // dropped it. The second press then reaches the scene again.
        Engine().SetBackHandler(nullptr);
    });
    Engine().Back();
    Engine().Back();
    EXPECT_THAT(journal, ElementsAre("overlay", "screen"));
}

TEST_F(BackKeyTest, IgnoredWhileInTheBackground) {
    Make("Screen").AddComponent<BackListener>(journal, "screen");
    backend.Frame();

    Engine().SetInBackground(true);
    Engine().Back();
    EXPECT_THAT(journal, IsEmpty());

    Engine().SetInBackground(false);
    Engine().Back();
    // A single entry shows that the press made in the background was dropped, not kept for later.
    EXPECT_THAT(journal, ElementsAre("screen"));
}

}  // namespace
}  // namespace corvela::testing
