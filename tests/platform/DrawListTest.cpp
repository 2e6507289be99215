/*
 * Builds small object trees, runs a frame and checks the draw list it leaves: order, visibility,
 * alpha, geometry, camera offset and label text. The order and visibility tests read the names in
 * the backend's last list, while the others look up single items in the renderer by object name.
 * What they see is the state of the last frame, so a frame has to run after the final change to a
 * widget.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "platform/engine/Camera.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"

namespace corvela::testing {
namespace {

using engine::GameObject;
using engine::Vec2;
using ::testing::ElementsAre;

class DrawListTest : public EngineTest {
  protected:
    // The sprite gets a name and a depth here, so a test only sets what it is about. The base
    // fixture gives "dot" a size of 40 by 40.
    ui::Sprite& AddSprite(const std::string& name, int depth, GameObject* parent = nullptr) {
        auto& sprite = Make(name, parent).AddComponent<ui::Sprite>();
        sprite.SetSpriteName("dot");
        sprite.SetDepth(depth);
        return sprite;
    }

    std::vector<std::string> DrawnNames() {
        // Runs the frame itself, unlike Drawn, which looks at a frame the test has already run.
        backend.Frame();
        std::vector<std::string> names;
        for (const engine::DrawItem& item : backend.LastDrawList().items) {
            names.push_back(item.object->Name());
        }
        return names;
    }

    // A missing item is recorded as a failure, and an empty item is returned in its place, so the
    // caller can read fields without a null check.
    const engine::SpriteItem& Drawn(const std::string& name) {
        const engine::SpriteItem* item = backend.Renderer().FindSprite(name);
        EXPECT_NE(item, nullptr) << name << " was not drawn";
        // Static because a reference to it leaves the function.
        static const engine::SpriteItem none;
        return item ? *item : none;
    }
};

TEST_F(DrawListTest, OrderIsByDepthThenByCreation) {
    GameObject& panel = Make("Panel");
    AddSprite("top", 9, &panel);
    AddSprite("first", 2);
    AddSprite("second", 2, &panel);  // deeper in the tree, same depth: made later, drawn later
    AddSprite("bottom", -1);
    // "top" is made first but drawn last: depth decides, and creation order only breaks the tie at
    // depth 2.
    EXPECT_THAT(DrawnNames(), ElementsAre("bottom", "first", "second", "top"));
}

TEST_F(DrawListTest, OnlyEnabledWidgetsOfActiveObjectsAreDrawn) {
    GameObject& hidden = Make("Hidden");
    hidden.SetActive(false);
    AddSprite("underHidden", 0, &hidden);
    AddSprite("disabled", 0).SetEnabled(false);
    AddSprite("shown", 0);
    AddSprite("unnamed", 0).SetSpriteName("");
    EXPECT_THAT(DrawnNames(), ElementsAre("shown"));
}

TEST_F(DrawListTest, PanelsMultiplyTheirAlphaIntoEveryWidgetBelow) {
    GameObject& outer = Make("Outer");
    outer.AddComponent<ui::Panel>().SetAlpha(0.5f);
    GameObject& inner = Make("Inner", &outer);
    inner.AddComponent<ui::Panel>().SetAlpha(0.5f);
    // 0.8 of its own alpha times the outer panel's 0.5 gives 0.4. The sprites on and under the
    // inner panel get 0.5 * 0.5 = 0.25.
    AddSprite("onOuter", 0, &outer).SetAlpha(0.8f);
    AddSprite("onInner", 0, &inner);
    auto& own = inner.AddComponent<ui::Sprite>();  // on the panel's own object
    own.SetSpriteName("dot");
    own.SetColor({1, 0, 0, 1});
    backend.Frame();

    EXPECT_FLOAT_EQ(Drawn("onOuter").color.a, 0.4f);
    EXPECT_FLOAT_EQ(Drawn("onInner").color.a, 0.25f);
    EXPECT_EQ(Drawn("Inner").color, (engine::Color{1, 0, 0, 0.25f}));
}

TEST_F(DrawListTest, SpriteCornersFollowPivotRotationAndMirroring) {
    GameObject& parent = Make("Half");
    // The transform applies scale, then rotation, then position. The local corner (40, -5) mirrors
    // to (-40, -5), turns to (5, -40) and moves to (105, -40).
    parent.SetLocalPosition({100, 0, 0});
    parent.SetLocalRotation(90);
    parent.SetLocalScale({-1, 1, 1});  // mirrored, then turned
    auto& segment = AddSprite("segment", 0, &parent);
    segment.SetPivot(engine::Pivot::Left);
    segment.SetWidth(40);
    segment.SetHeight(10);
    backend.Frame();

    const engine::SpriteItem& item = Drawn("segment");
    // Local rectangle x 0..40, y −5..5; mirrored: x −40..0; turned a quarter: y −40..0.
    const std::array<Vec2, 4> expected = {Vec2{95, 0}, Vec2{95, -40}, Vec2{105, -40}, Vec2{105, 0}};
    // The corners come in the sprite's own order, which mirroring does not change: top left, top
    // right, bottom right, bottom left. A renderer can therefore map the picture onto them
    // directly.
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(item.corners[i].x, expected[i].x, 1e-3) << "corner " << i;
        EXPECT_NEAR(item.corners[i].y, expected[i].y, 1e-3) << "corner " << i;
    }
    EXPECT_NEAR(item.center.x, 100, 1e-3);
    EXPECT_NEAR(item.center.y, -20, 1e-3);
    // Size is measured along the sprite's own axes, so it stays 40 by 10 although the sprite
    // covers 10 by 40 after the turn. The mirroring shows in its own flag and not as a negative
    // width.
    EXPECT_NEAR(item.size.x, 40, 1e-3);
    EXPECT_NEAR(item.size.y, 10, 1e-3);
    EXPECT_NEAR(item.rotation, 90, 1e-3);
    EXPECT_TRUE(item.mirrored);
}

TEST_F(DrawListTest, PositionsAreRelativeToTheCamera) {
    GameObject& camera = Make("Camera");
    camera.SetLocalPosition({500, 0, 0});
    camera.AddComponent<engine::Camera>().SetOrthographicSize(1.15f);
    AddSprite("dot", 0);
    backend.Frame();
    // The sprite sits at the world origin, which is 500 units left of the camera.
    EXPECT_NEAR(Drawn("dot").center.x, -500, 1e-3);
    EXPECT_FLOAT_EQ(backend.LastDrawList().viewHeight, 920);
    EXPECT_FLOAT_EQ(backend.LastDrawList().viewWidth, 920 * 1080.0f / 1920);
}

TEST_F(DrawListTest, MakePixelPerfectTakesTheSpritesOwnSize) {
    auto& circle = AddSprite("circle", 0);
    circle.SetSpriteName("dot_white");
    circle.MakePixelPerfect();
    EXPECT_FLOAT_EQ(circle.Width(), 48);
    EXPECT_FLOAT_EQ(circle.Height(), 48);

    // A sprite of unknown size leaves the widget's size as it was and logs a message naming both
    // sprite and object.
    circle.SetSpriteName("missing");
    circle.MakePixelPerfect();
    EXPECT_FLOAT_EQ(circle.Width(), 48);
    EXPECT_TRUE(backend.Log().Contains("sprite 'missing' of 'circle'"));
}

TEST_F(DrawListTest, LabelsCarryRunsFontSizeAndPlacementAfterTheWorldScale) {
    GameObject& field = Make("Field");
    // Half scale turns font size 26 into 13 and the offset of 110 into 55.
    field.SetLocalScale({0.5f, 0.5f, 1});
    GameObject& lblObject = Make("Lbl", &field);
    lblObject.SetLocalPosition({110, 110, 0});
    auto& lbl = lblObject.AddComponent<ui::Label>();
    // The code in brackets turns the following text red until [-] restores the label's colour, and
    // the line break starts a second list of runs.
    lbl.SetText("3[FF0000]x[-]\nmoves");
    lbl.SetFontSize(26);
    lbl.SetPivot(engine::Pivot::TopRight);
    lbl.SetColor({1, 1, 1, 0.5f});
    backend.Frame();

    const engine::LabelItem* item = backend.Renderer().FindLabel("Lbl");
    ASSERT_NE(item, nullptr);
    EXPECT_FLOAT_EQ(item->fontSize, 13);
    EXPECT_FLOAT_EQ(item->lineHeight, 13 * lbl.LineSpacing());
    EXPECT_EQ(item->pivot, engine::Pivot::TopRight);
    EXPECT_NEAR(item->position.x, 55, 1e-4);
    EXPECT_NEAR(item->position.y, 55, 1e-4);
    const engine::Color white{1, 1, 1, 0.5f};
    // A colour code replaces only red, green and blue; the run keeps the label's alpha of 0.5.
    const engine::Color red{1, 0, 0, 0.5f};
    EXPECT_THAT(item->lines,
                ElementsAre(ElementsAre(engine::TextRun{"3", white}, engine::TextRun{"x", red}),
                            ElementsAre(engine::TextRun{"moves", white})));
}

}  // namespace
}  // namespace corvela::testing
