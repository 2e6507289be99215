/*
 * Builds small object trees by code and checks what parents mean for their children: activity,
 * world position, lookup, destruction, copying and detaching. The trees live in the engine that
 * the EngineTest fixture provides, and Make adds an object either at the top or under a given
 * parent. Destruction and freeing are separate steps, so that test runs frames between its checks.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/Sprite.h"

namespace corvela::testing {
namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using ::testing::ElementsAre;

class ObjectTreeTest : public EngineTest {};

TEST_F(ObjectTreeTest, ActiveInHierarchyNeedsEveryParentActive) {
    GameObject& root = Make("Root");
    GameObject& middle = Make("Middle", &root);
    GameObject& leaf = Make("Leaf", &middle);

    middle.SetActive(false);
    EXPECT_TRUE(root.ActiveInHierarchy());
    EXPECT_FALSE(middle.ActiveInHierarchy());
    EXPECT_FALSE(leaf.ActiveInHierarchy());
    // Switching a parent off leaves the child's own flag alone, which is why switching the parent
    // on again is enough to bring the child back.
    EXPECT_TRUE(leaf.ActiveSelf());

    middle.SetActive(true);
    root.SetActive(false);
    EXPECT_FALSE(leaf.ActiveInHierarchy());
}

TEST_F(ObjectTreeTest, WorldTransformComposesPositionRotationAndScaleOfTheParents) {
    GameObject& panel = Make("Panel");
    panel.SetLocalPosition({100, 50, 0});
    panel.SetLocalRotation(90);  // counter-clockwise
    panel.SetLocalScale({2, 2, 1});
    GameObject& cell = Make("Cell", &panel);
    cell.SetLocalPosition({10, 0, 3});

    // The child's position is scaled, then rotated, then moved: (10, 0) doubles to (20, 0), a
    // quarter turn makes it (0, 20), and the panel's (100, 50) brings it to (100, 70). Another
    // order would give other numbers.
    const Vec3 world = cell.WorldPosition();
    EXPECT_NEAR(world.x, 100, 1e-4);
    EXPECT_NEAR(world.y, 70, 1e-4);  // +x of the panel points up on screen
    EXPECT_FLOAT_EQ(world.z, 3);

    // A mirrored parent flips its children's x.
    panel.SetLocalRotation(0);
    panel.SetLocalScale({-1, 1, 1});
    // With the rotation gone, x is 100 + 10 * -1 = 90.
    EXPECT_NEAR(cell.WorldPosition().x, 90, 1e-4);
}

TEST_F(ObjectTreeTest, FindSearchesTheWholeSceneAndFindChildOnlyBelowAnObject) {
    GameObject& menu = Make("Menu");
    GameObject& hidden = Make("Settings", &menu);
    hidden.SetActive(false);
    GameObject& label = Make("Label", &hidden);
    GameObject& other = Make("Other");

    EXPECT_EQ(Engine().Find("Label"), &label);  // inactive parents do not hide it
    EXPECT_EQ(Engine().Find("Settings"), &hidden);
    EXPECT_EQ(Engine().Find("Nothing"), nullptr);
    EXPECT_EQ(menu.FindChild("Label"), &label);
    EXPECT_EQ(other.FindChild("Label"), nullptr);
    // The search starts with the children, so an object does not find itself.
    EXPECT_EQ(menu.FindChild("Menu"), nullptr);
}

TEST_F(ObjectTreeTest, DestroyTakesChildrenAndFreesThemAtTheEndOfTheFrame) {
    std::vector<std::string> journal;
    GameObject& parent = Make("Parent");
    GameObject& child = Make("Child", &parent);
    child.AddComponent<Probe>(journal, "child");
    Make("Survivor");
    // This frame gets the probe's first calls over before the destruction. Child is not a root, so
    // three objects make two roots.
    backend.Frame();
    ASSERT_EQ(Engine().GetWorld().Roots().size(), 2u);

    Engine().Destroy(parent);
    // Still there in memory for this frame, but gone for everything else.
    EXPECT_TRUE(child.IsDestroyed());
    EXPECT_EQ(Engine().Find("Child"), nullptr);
    // The root list still counts the destroyed parent, since the tree is taken apart only at the
    // end of a frame.
    EXPECT_EQ(Engine().GetWorld().Roots().size(), 2u);

    // Emptied so that it holds only what happens after Destroy. If it stays empty, the destroyed
    // child got no further call, not even in the frame that frees it.
    journal.clear();
    backend.Frame();
    EXPECT_TRUE(journal.empty());
    ASSERT_EQ(Engine().GetWorld().Roots().size(), 1u);
    EXPECT_EQ(Engine().GetWorld().Roots()[0]->Name(), "Survivor");
}

// Holds references into and out of its tree, as a cell holds its parts.
class Holder : public engine::Component {
  public:
    ui::Sprite* circle = nullptr;
    GameObject* outside = nullptr;
    std::vector<GameObject*> parts;
    int value = 0;
};

TEST_F(ObjectTreeTest, CopyIsDeepAndMovesReferencesIntoTheCopy) {
    // Registers the members that point at objects or components, which lets the copy redirect
    // them. `value` is not registered, yet the copy is expected to hold 7 as well.
    Engine()
        .Registry()
        .Add<Holder>("Holder")
        .Member("circle", &Holder::circle)
        .Member("outside", &Holder::outside)
        .Member("parts", &Holder::parts);
    GameObject& outside = Make("Outside");
    GameObject& original = Make("Cell");
    original.SetLocalScale({0.5f, 0.5f, 1});
    GameObject& circleObject = Make("circle", &original);
    auto& circle = circleObject.AddComponent<ui::Sprite>();
    circle.SetSpriteName("dot");
    circle.SetWidth(40);
    GameObject& lbl = Make("Lbl", &circleObject);
    lbl.SetActive(false);
    auto& holder = original.AddComponent<Holder>();
    holder.circle = &circle;
    holder.outside = &outside;
    // One entry lies inside the copied tree and one outside, so a single list shows both outcomes.
    holder.parts = {&lbl, &outside};
    holder.value = 7;

    GameObject& field = Make("Field");
    GameObject& copy = Engine().Instantiate(original, &field);

    EXPECT_EQ(copy.Parent(), &field);
    EXPECT_EQ(copy.LocalScale(), (Vec3{0.5f, 0.5f, 1}));
    GameObject* copiedCircle = copy.FindChild("circle");
    ASSERT_NE(copiedCircle, nullptr);
    // A copy that shared its children with the original would return the very same object here.
    ASSERT_NE(copiedCircle, &circleObject);
    GameObject* copiedLbl = copy.FindChild("Lbl");
    ASSERT_NE(copiedLbl, nullptr);
    EXPECT_FALSE(copiedLbl->ActiveSelf());

    auto* copiedHolder = copy.GetComponent<Holder>();
    ASSERT_NE(copiedHolder, nullptr);
    EXPECT_EQ(copiedHolder->value, 7);
    EXPECT_EQ(copiedHolder->circle, copiedCircle->GetComponent<ui::Sprite>());
    EXPECT_EQ(copiedHolder->circle->SpriteName(), "dot");
    EXPECT_EQ(copiedHolder->outside, &outside);
    // The entry for "Lbl" now points at the copied label, while the outside object has no copy and
    // stays as it was. Order and length are kept.
    EXPECT_THAT(copiedHolder->parts, ElementsAre(copiedLbl, &outside));
    // The original is untouched.
    EXPECT_EQ(holder.circle, &circle);
}

TEST_F(ObjectTreeTest, KeptChildMovesToTheTop) {
    GameObject& scene = Make("Scene");
    GameObject& sound = Make("Sound", &scene);
    Engine().KeepAcrossLoads(sound);
    // Only a top object can outlive its scene, so keeping a child takes it from its parent.
    EXPECT_EQ(sound.Parent(), nullptr);
    EXPECT_TRUE(scene.Children().empty());
    EXPECT_EQ(Engine().Find("Sound"), &sound);
}

}  // namespace
}  // namespace corvela::testing
