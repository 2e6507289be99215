/*
 * Checks the backend that replaces a real device in tests: how it cuts time into frames, routes
 * scripted touches by object name, passes on device settings and keeps the last frame's draw list.
 * Each test gets a fresh backend and an empty journal from the fixture. A test builds engine
 * objects, drives the backend with frames or touches, then compares what the objects or the
 * backend recorded.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "headless/HeadlessBackend.h"
#include "platform/engine/Camera.h"
#include "platform/ui/Collider.h"
#include "platform/ui/Sprite.h"

namespace corvela::backends {
namespace {

using engine::GameObject;
using ::testing::ElementsAre;

class FrameCounter : public engine::Component {
  public:
    std::vector<float> frames;
    void Update(float delta) override { frames.push_back(delta); }
};

class HeadlessBackendTest : public ::testing::Test {
  protected:
    HeadlessBackendTest() : backend(CORVELA_TEST_DATA_DIR) {}

    GameObject& AddCell(const std::string& name, float x) {
        GameObject& cell = backend.Engine().CreateObject(name);
        cell.SetLocalPosition({x, 0, 0});
        auto& sprite = cell.AddComponent<ui::Sprite>();
        sprite.SetWidth(60);
        sprite.SetHeight(60);
        auto& collider = cell.AddComponent<ui::Collider>();
        // Both handlers copy the name because they run long after AddCell has returned, while the
        // journal is reached through the fixture.
        collider.Pressed().Bind(
            [this, name](bool down) { journal.push_back((down ? "press:" : "release:") + name); });
        collider.DraggedOver().Bind([this, name] { journal.push_back("over:" + name); });
        return cell;
    }

    HeadlessBackend backend;
    std::vector<std::string> journal;
};

TEST_F(HeadlessBackendTest, AdvanceRunsWholeFramesAndAShorterLastOne) {
    auto& counter = backend.Engine().CreateObject("Counter").AddComponent<FrameCounter>();
    // 0.25 s in steps of 0.1 s gives frames of 0.1, 0.1 and 0.05, so the clock ends at 0.25
    // exactly and not at 0.3.
    backend.Advance(0.25, 0.1);
    ASSERT_EQ(counter.frames.size(), 3u);
    EXPECT_FLOAT_EQ(counter.frames[0], 0.1f);
    EXPECT_NEAR(counter.frames[2], 0.05f, 1e-6);
    EXPECT_NEAR(backend.Engine().GetTime().now, 0.25, 1e-12);

    counter.frames.clear();
    backend.Advance(1);  // 1/60 s frames by default
    EXPECT_EQ(counter.frames.size(), 60u);
}

TEST_F(HeadlessBackendTest, ScriptedTouchesReachObjectsByNameOnAnyScreenAndCamera) {
    backend.Host().SetScreenSize(720, 1600);
    GameObject& camera = backend.Engine().CreateObject("Camera");
    camera.AddComponent<engine::Camera>().SetOrthographicSize(1.15f);
    camera.SetLocalPosition({30, 0, 0});
    // The cells are 60 wide and 70 apart, so they never overlap and a touch on one cannot count
    // for its neighbour.
    AddCell("a", 0);
    AddCell("b", 70);
    AddCell("c", 140);

    ASSERT_TRUE(backend.PressOn("a"));
    ASSERT_TRUE(backend.DragThrough({"b", "c", "b"}));
    backend.Release();
    // The release goes to "a", where the press began, although the finger was last over "b".
    EXPECT_THAT(journal, ElementsAre("press:a", "over:b", "over:c", "over:b", "release:a"));

    EXPECT_FALSE(backend.PressOn("nothing"));
    EXPECT_FALSE(backend.DragThrough({"b", "nothing"}));
    EXPECT_FALSE(backend.Tap("nothing"));
    // Still the five entries from above: even the drag that starts with the known "b" adds nothing
    // when a later name is missing.
    EXPECT_EQ(journal.size(), 5u);
}

TEST_F(HeadlessBackendTest, DeviceSettingsAreTheTestsToChoose) {
    backend.Host().SetSystemLanguage("uk");
    backend.Phone().SetCountry("gb");
    EXPECT_EQ(backend.Engine().Host().SystemLanguage(), "uk");
    EXPECT_EQ(backend.Phone().DefaultLocaleCountry(), "gb");
    backend.Phone().SetCountry(std::nullopt);
    EXPECT_EQ(backend.Phone().DefaultLocaleCountry(), std::nullopt);

    backend.Engine().Host().OpenUrl("https://example.org/policy");
    EXPECT_THAT(backend.Host().OpenedUrls(), ElementsAre("https://example.org/policy"));
}

TEST_F(HeadlessBackendTest, TheLastFramesDrawListIsKept) {
    auto& sprite = AddCell("a", 0).GetComponent<ui::Sprite>()[0];
    sprite.SetSpriteName("dot");
    backend.Frame();
    ASSERT_NE(backend.Renderer().FindSprite("a"), nullptr);
    EXPECT_EQ(backend.Renderer().FindSprite("a")->sprite, "dot");
    EXPECT_EQ(backend.LastDrawList().items.size(), 1u);

    // An inactive object must drop out of the next frame's list, so the frame has to run before
    // the lookup.
    backend.Engine().Find("a")->SetActive(false);
    backend.Frame();
    EXPECT_EQ(backend.Renderer().Find("a"), nullptr);
}

}  // namespace
}  // namespace corvela::backends
