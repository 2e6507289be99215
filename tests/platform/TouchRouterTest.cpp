/*
 * Sends finger movements through the fake backend and checks which colliders and buttons hear
 * them. The fixture builds a grid of cells whose press, release, drag-over and click callbacks all
 * write to one journal, so a test compares the whole sequence, including what must not appear. A
 * touch belongs to the collider it began on, which gets the release, while drag-overs go to
 * whatever collider the finger enters. Clicks come after the release and depend on the path the
 * finger took.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "platform/ui/Button.h"
#include "platform/ui/Collider.h"
#include "platform/ui/Sprite.h"

namespace corvela::testing {
namespace {

using engine::GameObject;
using engine::Vec2;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// With cells 60 wide this leaves gaps of 6.8, so a finger going from one cell to the next crosses
// empty space in between.
constexpr float kPitch = 66.8f;

// Rows run downwards while y grows upwards, hence the minus: At(1, 4) is (267.2, -66.8).
Vec2 At(int row, int column) {
    return {static_cast<float>(column) * kPitch, static_cast<float>(-row) * kPitch};
}

// Two rows of five cells, 60 units wide with gaps between them, as on the play field; cell
// "cRC" sits at (C × pitch, −R × pitch).
class TouchRouterTest : public EngineTest {
  protected:
    TouchRouterTest() {
        field = &Make("Field");
        for (int r = 0; r < 2; ++r) {
            for (int c = 0; c < 5; ++c) {
                const std::string name = "c" + std::to_string(r) + std::to_string(c);
                // The cells are children of the field, so turning or scaling the field moves them
                // along.
                GameObject& cell = AddBox(name, At(r, c), 60, 1, field);
                // The name is captured by value because the callback is called long after this
                // loop has ended.
                cell.AddComponent<ui::Button>().Clicked().Bind(
                    [this, name] { journal.push_back("click:" + name); });
            }
        }
    }

    // Size and depth are set on the sprite only; the collider beside it is given none of its own.
    GameObject& AddBox(const std::string& name, Vec2 position, float size, int depth,
                       GameObject* parent = nullptr) {
        GameObject& object = Make(name, parent);
        object.SetLocalPosition({position.x, position.y, 0});
        auto& sprite = object.AddComponent<ui::Sprite>();
        sprite.SetWidth(size);
        sprite.SetHeight(size);
        sprite.SetDepth(depth);
        auto& collider = object.AddComponent<ui::Collider>();
        // One callback serves both ends of a touch, and its argument tells them apart.
        collider.Pressed().Bind(
            [this, name](bool down) { journal.push_back((down ? "press:" : "release:") + name); });
        collider.DraggedOver().Bind([this, name] { journal.push_back("over:" + name); });
        return object;
    }

    // The name must belong to an object that has a collider, since both results are used without a
    // check.
    ui::Collider& ColliderOf(const std::string& name) {
        return *Engine().Find(name)->GetComponent<ui::Collider>();
    }

    GameObject* field = nullptr;
    std::vector<std::string> journal;
};

TEST_F(TouchRouterTest, ReleaseGoesToTheColliderWhereTheTouchBegan) {
    backend.Press(At(0, 0));
    backend.MoveTo(At(0, 1));
    backend.Release(At(0, 1));
    EXPECT_THAT(journal, ElementsAre("press:c00", "over:c01", "release:c00"));
}

TEST_F(TouchRouterTest, DragOverComesEachTimeACellIsEnteredAgain) {
    backend.Press(At(0, 0));
    // The second point, (76.8, 5), still lies in c01, which spans x from 36.8 to 96.8, so it adds
    // no entry. Going back to c00 does, although the touch began there.
    backend.DragAlong({At(0, 1), {At(0, 1).x + 10, 5}, At(0, 0), At(0, 1)});
    backend.Release();
    EXPECT_THAT(journal,
                ElementsAre("press:c00", "over:c01", "over:c00", "over:c01", "release:c00"));
}

TEST_F(TouchRouterTest, FastDragGetsEveryCellItCrossesInOrder) {
    backend.Press(At(0, 0));
    // The ends alone would show only c04, so the cells between have to come from the line joining
    // the two samples.
    backend.MoveTo(At(0, 4));  // one sample across the row
    backend.MoveTo(At(0, 0));  // and straight back
    EXPECT_THAT(journal, ElementsAre("press:c00", "over:c01", "over:c02", "over:c03", "over:c04",
                                     "over:c03", "over:c02", "over:c01", "over:c00"));
}

TEST_F(TouchRouterTest, FastDiagonalDragGetsTheCellsOfBothRowsItCrosses) {
    backend.Press(At(0, 0));
    // Along this line y is -x/4. It leaves row 0 at y = -30, where x is 120, inside column 2, and
    // enters row 1 at y = -36.8, where x is 147.2, still inside column 2. That is why c02 is
    // followed by c12.
    backend.MoveTo(At(1, 4));
    EXPECT_THAT(journal, ElementsAre("press:c00", "over:c01", "over:c02", "over:c12", "over:c13",
                                     "over:c14"));
}

TEST_F(TouchRouterTest, FurtherFingersAreIgnoredWhileOneIsDown) {
    backend.Press(At(0, 0), 0);
    // Nothing finger 1 does is noted, not even its release, until finger 0 is up.
    backend.Press(At(0, 2), 1);
    backend.MoveTo(At(0, 3), 1);
    backend.Release(At(0, 3), 1);
    backend.Release(At(0, 0), 0);
    backend.Press(At(0, 2), 1);  // free again
    EXPECT_THAT(journal, ElementsAre("press:c00", "release:c00", "click:c00", "press:c02"));
}

TEST_F(TouchRouterTest, DisabledCollidersAndInactiveObjectsTakeNoTouches) {
    // Lies at depth 0 beneath the cells, which have depth 1, and also fills the gaps between them.
    AddBox("Background", {130, 0}, 1000, 0);
    ColliderOf("c01").SetEnabled(false);
    Engine().Find("c03")->SetActive(false);

    backend.Press(At(0, 0));
    // Over the disabled c01 and the inactive c03 the finger stays on the background. One entry
    // therefore covers gap, cell and gap, and the background shows up twice, not four times.
    backend.MoveTo(At(0, 4));
    backend.Release();
    backend.Press(At(0, 1));  // falls through to what lies below
    EXPECT_THAT(journal, ElementsAre("press:c00", "over:Background", "over:c02", "over:Background",
                                     "over:c04", "release:c00", "press:Background"));
}

TEST_F(TouchRouterTest, TopmostColliderWinsByDepthThenByCreation) {
    // The boxes start at x = 450, well clear of the row, which ends at 297.2.
    AddBox("Low", {500, 0}, 100, 5);
    AddBox("High", {500, 0}, 100, 6);
    AddBox("HighLater", {700, 0}, 100, 6);
    AddBox("HighEarlier", {700, 0}, 100, 6);  // made later, so it is on top
    backend.Press({500, 0});
    backend.Release();
    backend.Press({700, 0});
    EXPECT_THAT(journal, ElementsAre("press:High", "release:High", "press:HighEarlier"));
}

// The name becomes part of the test's name, so it has to be unique and made of letters and digits.
struct ClickCase {
    const char* name;
    std::vector<Vec2> path;  // after the press at cell c00's centre
    bool clicks;
};

class ClickTest : public TouchRouterTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ClickTest, ATapThatStaysNearAndEndsOnTheSameColliderIsAClick) {
    backend.Press(At(0, 0));
    backend.DragAlong(GetParam().path);
    backend.Release();
    // The click is noted after the release, so if there is one it is the last entry.
    const bool clicked = !journal.empty() && journal.back() == "click:c00";
    EXPECT_EQ(clicked, GetParam().clicks);
}

// Wobble strays about 8.5 units and still counts. TooFarAndBack strays 12, which is still inside
// c00, and doesn't count even though it returns: the farthest point decides, not the last one.
INSTANTIATE_TEST_SUITE_P(Taps, ClickTest,
                         ::testing::Values(ClickCase{"Still", {}, true},
                                           ClickCase{"Wobble", {{6, 6}, {0, 0}}, true},
                                           ClickCase{"TooFarAndBack", {{12, 0}, {0, 0}}, false},
                                           ClickCase{"EndsElsewhere", {At(0, 1)}, false}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(TouchRouterTest, HitsFollowTheFieldsRotationAndScale) {
    field->SetLocalRotation(90);  // rows now run upwards
    field->SetLocalScale({2, 2, 1});
    // Cell c01 sits at (66.8, 0) in the field. Doubled and turned by 90 degrees that becomes (0,
    // 133.6), and c02 likewise lands at (0, 267.2).
    backend.Press({0, 2 * kPitch});
    backend.MoveTo({0, 4 * kPitch});
    EXPECT_THAT(journal, ElementsAre("press:c01", "over:c02"));
}

TEST_F(TouchRouterTest, AMissedPressGivesNoDragOver) {
    // No collider lies here. A touch that begins on nothing stays unheard to its end, even while
    // it passes over a cell.
    backend.Press({-100, 200});
    backend.MoveTo(At(0, 2));
    backend.Release();
    EXPECT_THAT(journal, IsEmpty());
}

// A call or the home key cuts the touch: the collider it began on hears the release, where
// the finger last was, and no button is clicked by it. Nothing of it is left for later.
TEST_F(TouchRouterTest, ATouchCutByTheBackgroundEndsAsAReleaseWithoutAClick) {
    backend.Press(At(0, 0));
    backend.MoveTo(At(0, 1));
    Engine().SetInBackground(true);
    // The release comes at once, with no frame run in between.
    EXPECT_THAT(journal, ElementsAre("press:c00", "over:c01", "release:c00"));
    // The rest of the cut gesture is dropped, both in the background and after the return.
    backend.MoveTo(At(0, 2));
    backend.Release(At(0, 2));
    Engine().SetInBackground(false);
    backend.MoveTo(At(0, 3));
    backend.Release(At(0, 3));
    EXPECT_THAT(journal, ElementsAre("press:c00", "over:c01", "release:c00"));

    journal.clear();
    backend.Press(At(1, 1));
    Engine().SetInBackground(true);
    Engine().SetInBackground(false);
    // A new press works straight away; the touch cut on c11 doesn't keep the router busy.
    backend.Press(At(1, 2));
    backend.Release(At(1, 2));
    EXPECT_THAT(journal,
                ElementsAre("press:c11", "release:c11", "press:c12", "release:c12", "click:c12"));
}

// A screen that is being left hears no more input; the drag under way ends first. The next
// load, even one that fails, makes the engine listen again.
TEST_F(TouchRouterTest, AScreenBeingLeftHearsNothingUntilTheNextLoad) {
    backend.Press(At(0, 0));
    backend.MoveTo(At(0, 1));
    Engine().IgnoreInputUntilNextScene();
    backend.MoveTo(At(0, 2));
    backend.Release(At(0, 2));
    backend.Press(At(1, 1));
    backend.Release(At(1, 1));
    EXPECT_THAT(journal, ElementsAre("press:c00", "over:c01", "release:c00"));

    journal.clear();
    // As no such scene can be loaded, the present field stays, and its cells can be pressed again
    // after the frame.
    Engine().LoadScene("no-such-scene");
    backend.Frame();
    backend.Press(At(1, 1));
    backend.Release(At(1, 1));
    EXPECT_THAT(journal, ElementsAre("press:c11", "release:c11", "click:c11"));
}

}  // namespace
}  // namespace corvela::testing
