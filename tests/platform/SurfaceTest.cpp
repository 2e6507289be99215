/*
 * Installs a stub surface in the engine and checks that drawing, touches and the back key are
 * passed on to it. The stub and a scene component write into one journal owned by the fixture, so
 * comparing the journal proves both who heard an event and in which order. Input enters through
 * the fake backend or the engine's own methods, and the picture is read back from the backend's
 * last draw list.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "EngineTestSupport.h"
#include "platform/engine/Surface.h"
#include "platform/engine/World.h"

namespace corvela::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Notes what the engine asks of it; draws one sprite at the view's centre.
class RecordingSurface final : public engine::Surface {
  public:
    RecordingSurface(std::vector<std::string>& journal, bool takesBackKey)
        : journal_(journal), takesBackKey_(takesBackKey) {}

    engine::DrawList Draw(const engine::World&, const engine::View& view) const override {
        engine::SpriteItem sprite;
        sprite.sprite = "dot";
        return {view.Width(), view.Height(), {{sprite, 0, nullptr}}};
    }
    void Touch(engine::TouchEvent::Phase phase, int, engine::Vec2 point, double) override {
        // The phase's numeric value is the index, so these names must stay in the order of the
        // enum. Coordinates are cut to whole numbers to keep entries easy to compare.
        const char* names[] = {"down", "move", "up"};
        journal_.push_back(std::string(names[static_cast<int>(phase)]) + " " +
                           std::to_string(static_cast<int>(point.x)) + "," +
                           std::to_string(static_cast<int>(point.y)));
    }
    void CancelTouch() override { journal_.emplace_back("cancel"); }
    void ForgetDestroyed() override {}
    bool TakesBackKey(const engine::World&, const engine::View&) const override {
        return takesBackKey_;
    }
    bool PressBackKey(const engine::World&, const engine::View&) override {
        // Noted even when the answer is no, which lets a test see that the surface was asked
        // before the scene.
        journal_.emplace_back("back taken");
        return takesBackKey_;
    }

  private:
    std::vector<std::string>& journal_;
    bool takesBackKey_;
};

class BackHeard : public engine::Component {
  public:
    explicit BackHeard(std::vector<std::string>& journal) : journal_(&journal) {}
    void OnBackKey() override { journal_->emplace_back("scene back"); }

  private:
    std::vector<std::string>* journal_;
};

class SurfaceTest : public EngineTest {
  protected:
    void Install(bool takesBackKey) {
        // The engine takes ownership, and a second call replaces the surface installed before.
        Engine().SetSurface(std::make_unique<RecordingSurface>(journal, takesBackKey));
    }
    std::vector<std::string> journal;
};

TEST_F(SurfaceTest, TheFrameShowsWhatTheSurfaceDraws) {
    Install(false);
    backend.Frame();
    ASSERT_EQ(backend.LastDrawList().items.size(), 1u);
    EXPECT_EQ(std::get<engine::SpriteItem>(backend.LastDrawList().items[0].content).sprite, "dot");
    // One still sprite and nothing scheduled give the engine no reason to draw again, hence an
    // endless wait.
    EXPECT_EQ(Engine().SecondsToNextFrame(), std::numeric_limits<double>::infinity());
}

TEST_F(SurfaceTest, TouchesReachItInWorldUnitsAndEndWhenTheGameLeavesTheScreen) {
    Install(false);
    backend.Frame();
    backend.Press({10, 20});
    backend.Release({30, 20});
    // This touch is still down when the game leaves the screen, so it ends in a cancel and not in
    // an "up". The second cancel is noted although no touch is down by then, and the last press
    // leaves no entry.
    backend.Press({0, 0});
    Engine().SetInBackground(true);
    backend.Release({0, 0});  // while in the background: not heard
    Engine().SetInBackground(false);
    Engine().IgnoreInputUntilNextScene();
    backend.Press({5, 5});
    EXPECT_THAT(journal, ElementsAre("down 10,20", "up 30,20", "down 0,0", "cancel", "cancel"));
}

TEST_F(SurfaceTest, WhatItShowsTakesTheBackKeyBeforeTheScene) {
    Make("Screen").AddComponent<BackHeard>(journal);
    for (const bool takes : {true, false}) {
        SCOPED_TRACE(takes);
        journal.clear();
        Install(takes);
        backend.Frame();
        // The query must agree with what Back then does, without pressing anything: the journal
        // checked below holds no entry from it.
        EXPECT_EQ(Engine().BackKeyReachesScene(), !takes);
        Engine().Back();
        if (takes) {
            EXPECT_THAT(journal, ElementsAre("back taken"));
        } else {
            // A surface that declines is still asked first; only then does the key go on to the
            // scene.
            EXPECT_THAT(journal, ElementsAre("back taken", "scene back"));
        }
    }
}

TEST_F(SurfaceTest, WithoutOneNothingIsDrawnOrTouchedAndTheSceneHearsTheBackKey) {
    Make("Screen").AddComponent<BackHeard>(journal);
    Engine().SetSurface(nullptr);
    backend.Frame();
    EXPECT_THAT(backend.LastDrawList().items, IsEmpty());
    // The list keeps a real view size even when it holds no items.
    EXPECT_GT(backend.LastDrawList().viewWidth, 0);
    backend.Press({0, 0});
    backend.Release({0, 0});
    EXPECT_TRUE(Engine().BackKeyReachesScene());
    Engine().Back();
    EXPECT_THAT(journal, ElementsAre("scene back"));
}

}  // namespace
}  // namespace corvela::testing
