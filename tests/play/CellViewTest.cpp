/*
 * Opens puzzle files on the play screen, draws strokes with simulated touches and checks what the
 * cells then show, above all those with a bridge, where two paths cross. A cell's look is read
 * from its sprites: the segments towards its neighbours, the circle, the label and the four pieces
 * lying on a bridge's deck. The paths themselves are held in Game::Paths and the current stroke's
 * trail in Game::CooUsed. Both are shared by the whole program, so tests that fill them by hand
 * also empty them.
 */
#include <gtest/gtest.h>

#include "PlayTestSupport.h"
#include "platform/engine/Engine.h"
#include "play/SavedGameFormat.h"

namespace corvela::testing {
namespace {

// Points are row first, then column. The two paths meet at (2, 2), and each has as many points as
// its number says.
const std::vector<Point> kAcross = {{2, 0}, {2, 1}, {2, 2}, {2, 3}};        // the 4
const std::vector<Point> kDown = {{0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}};  // the 5

class CellView : public PlayScreenTest {
  protected:
    // Only of use with files that put a bridge in the middle of the board.
    Cell& Bridge() { return At(2, 2); }
    // A deck piece with no path on the deck has this colour. That differs from kTransparent, which
    // marks the unused pieces while a path does lie there.
    engine::Color Blank() { return Screen().bgColor; }

    void ExpectPiece(const ui::Sprite* piece, const engine::Color& color, int depth,
                     const char* what) {
        EXPECT_EQ(piece->GetColor(), color) << what;
        EXPECT_EQ(piece->Depth(), depth) << what;
    }
    void ExpectBlankOverlay(Cell& cell) {
        for (const ui::Sprite* piece :
             {cell.left_small, cell.left_big, cell.right_small, cell.right_big}) {
            EXPECT_EQ(piece->GetColor(), Blank()) << piece->Object().Name();
        }
    }
};

TEST_F(CellView, TheTemplateStartsWithEveryPathPartHidden) {
    // Looks at the template itself, before any file has been opened and any look applied.
    engine::GameObject* prefab = backend.Engine().Template("cell");
    ASSERT_NE(prefab, nullptr);
    const Cell* cell = prefab->GetComponent<Cell>();
    ASSERT_NE(cell, nullptr);
    // The list type is spelled out because the parts are sprites and halves, whose pointers have
    // only the component base in common.
    for (const engine::Component* part : std::initializer_list<const engine::Component*>{
             cell->right, cell->left, cell->up, cell->down, cell->ur, cell->ul, cell->dr, cell->dl,
             cell->half1, cell->half2, cell->half3}) {
        ASSERT_NE(part, nullptr);
        EXPECT_FALSE(Shown(part)) << part->Object().Name();
    }
    // The parts aren't all hidden in the same way: the bridge is an object with its own active
    // flag, while xSprite and the circle are switched by being enabled.
    EXPECT_FALSE(cell->Bridge->ActiveSelf());
    EXPECT_FALSE(cell->xSprite->Enabled());
    EXPECT_TRUE(Shown(cell->circle));
    EXPECT_TRUE(cell->circle->Enabled());
    for (const Half* half : {cell->half1, cell->half2, cell->half3}) {
        EXPECT_NE(half->p1, nullptr);
        EXPECT_NE(half->p2, nullptr);
    }
    EXPECT_NE(cell->half2->p3, nullptr);
    EXPECT_NE(cell->half3->p4, nullptr);
}

TEST_F(CellView, EachCellShowsWhatTheFileGivesIt) {
    OpenFile("bridge-colours-upright", Difficulty::Bridges5);
    // A cell without a number holds a single blank, whereas the endpoint below holds an empty
    // text. The two are not interchangeable here.
    EXPECT_EQ(At(0, 0).Lbl->Text(), " ");
    EXPECT_FALSE(At(0, 0).circle->Enabled()) << "empty cells draw no circle";
    EXPECT_EQ(At(0, 2).Lbl->Text(), "5");
    EXPECT_TRUE(At(0, 2).circle->Enabled());
    const Cell& endpoint = At(2, 3);
    EXPECT_EQ(endpoint.Lbl->Text(), "");
    // The number is kept in Value although the label doesn't show it; the xSprite stands there
    // instead.
    EXPECT_EQ(endpoint.Value, 2);
    EXPECT_TRUE(endpoint.xSprite->Enabled());
    EXPECT_EQ(endpoint.Lbl->FontSize(), 26);
    EXPECT_EQ(endpoint.Lbl->Object().LocalPosition(), (engine::Vec3{55, 55, 0}));
    EXPECT_TRUE(Bridge().Bridge->ActiveSelf());
    // The upright bridge is the lying one turned by a quarter.
    EXPECT_EQ(Bridge().Bridge->LocalRotation(), -90);
    EXPECT_FALSE(Bridge().circle->Enabled());
    EXPECT_EQ(Bridge().Lbl->Text(), " ");
}

TEST_F(CellView, AGreedyEndpointShowsHowManyPathsItTakes) {
    OpenFile("greedy-three", Difficulty::Greedy5);
    const Cell& endpoint = At(2, 2);
    EXPECT_EQ(endpoint.Lbl->Text(), "3");
    EXPECT_EQ(endpoint.Value, 3);
    EXPECT_EQ(endpoint.InputCount, 3);
    EXPECT_EQ(endpoint.Lbl->FontSize(), 26);
    EXPECT_TRUE(endpoint.xSprite->Enabled());
    // Bringing the cell up to date while no path ends in it must not change its count.
    At(2, 2).UpdateState();
    EXPECT_EQ(endpoint.Value, 3);
}

TEST_F(CellView, ANumberOneTintsItsCell) {
    OpenFile("pair-5", Difficulty::Classic5);
    // The tint is on the sprite of the cell's own object, not on its circle.
    EXPECT_EQ(At(1, 1).Object().GetComponent<ui::Sprite>()->GetColor(), Hex(0xFFFFFF));
    At(1, 1).Value = 1;
    At(1, 1).UpdateState();
    EXPECT_EQ(At(1, 1).Object().GetComponent<ui::Sprite>()->GetColor(), PathColor(1));
}

TEST_F(CellView, NumbersTakeTheInkThatReadsOnTheirDisc) {
    OpenFile("classic", Difficulty::Classic5);
    const engine::Color dark = Hex(0x11141B);
    const engine::Color white = Hex(0xFFFFFF);
    // Pairs of a number and the ink expected on its disc.
    for (const auto& [number, ink] : std::initializer_list<std::pair<int, engine::Color>>{
             {0, white}, {2, dark}, {5, dark}, {6, white}, {18, white}, {21, dark}}) {
        CellLook look;
        look.disc = CellLook::Disc::Circle;
        look.sectors[0] = number;
        // Show is given a look made up here, so the numbers tried needn't occur in the file.
        At(0, 0).Show(look);
        EXPECT_EQ(At(0, 0).Lbl->GetColor(), ink) << number;
        EXPECT_EQ(At(0, 0).xSprite->GetColor(), ink) << number;
    }
}

TEST_F(CellView, BridgeSegmentsAreShapedAroundTheBridge) {
    OpenFile("bridge-colours", Difficulty::Bridges5);
    struct Expected {
        const ui::Sprite* segment;
        engine::Pivot pivot;
        float width;
        engine::Vec3 position;
    };
    // With a left pivot at -53 and a width of 280, the first segment runs from -53 to 227, and the
    // second is its mirror image. The bridge's own left segment runs from -240 to 20, a little
    // past the centre, as does its right one from the other side.
    for (const Expected& e : std::initializer_list<Expected>{
             {At(2, 1).right, engine::Pivot::Left, 280, {-53, 0, 0}},
             {At(2, 3).left, engine::Pivot::Right, 280, {53, 0, 0}},
             {Bridge().left, engine::Pivot::Left, 260, {-240, 0, 0}},
             {Bridge().right, engine::Pivot::Right, 260, {240, 0, 0}}}) {
        // Segments have the same names in every cell, so the parent's name is what identifies a
        // failure.
        EXPECT_EQ(e.segment->GetPivot(), e.pivot) << e.segment->Object().Parent()->Name();
        EXPECT_EQ(e.segment->Width(), e.width);
        EXPECT_EQ(e.segment->Object().LocalPosition(), e.position);
    }
    OpenFile("bridge-colours-upright", Difficulty::Bridges5);
    EXPECT_EQ(At(1, 2).down->GetPivot(), engine::Pivot::Top);
    EXPECT_EQ(At(1, 2).down->Width(), 280);
    // The upright offsets are no exact mirror images, 88.7 here against 87.7 below, so each is
    // checked by its own number.
    EXPECT_EQ(At(1, 2).down->Object().LocalPosition(), (engine::Vec3{-55, -88.7f, 0}));
    EXPECT_EQ(At(3, 2).up->GetPivot(), engine::Pivot::Bottom);
    EXPECT_EQ(At(3, 2).up->Object().LocalPosition(), (engine::Vec3{55, 87.7f, 0}));
    EXPECT_EQ(Bridge().up->Width(), 244);
    EXPECT_EQ(Bridge().up->Object().LocalPosition(), (engine::Vec3{0, 116, 0}));
    EXPECT_EQ(Bridge().down->Object().LocalPosition(), (engine::Vec3{0, -116, 0}));
}

TEST_F(CellView, AdjacentBridgesShortenTheSegmentsBetweenThem) {
    OpenFile("two-bridges", Difficulty::Bridges5);
    EXPECT_EQ(At(2, 2).left->GetPivot(), engine::Pivot::Left);
    // Next to an ordinary cell this segment is 260 wide. Between two bridges it covers only -140
    // to -40, and the neighbour's covers 40 to 140.
    EXPECT_EQ(At(2, 2).left->Width(), 100);
    EXPECT_EQ(At(2, 2).left->Object().LocalPosition(), (engine::Vec3{-140, 0, 0}));
    EXPECT_EQ(At(2, 1).right->GetPivot(), engine::Pivot::Right);
    EXPECT_EQ(At(2, 1).right->Width(), 100);
    EXPECT_EQ(At(2, 1).right->Object().LocalPosition(), (engine::Vec3{140, 0, 0}));
}

TEST_F(CellView, APathAlongABridgeLiesOnItsDeckAndOneAcrossPassesUnder) {
    OpenFile("bridge-colours", Difficulty::Bridges5);
    Drag(kAcross);
    // The link between two cells belongs to the cell the stroke leaves: (2, 1) shows the one into
    // the bridge, the bridge the one out of it.
    EXPECT_TRUE(Shown(At(2, 1).right));
    EXPECT_EQ(At(2, 1).right->GetColor(), PathColor(4));
    EXPECT_TRUE(Shown(Bridge().right));
    EXPECT_FALSE(Shown(Bridge().left)) << "the link into the bridge is its neighbour's";
    // Of the four pieces a path along the bridge colours two: the big one on the side it enters by
    // and, one depth higher, the small one on the side it leaves by. The other two turn
    // transparent.
    ExpectPiece(Bridge().left_big, PathColor(4), 4, "entered from the left");
    ExpectPiece(Bridge().right_small, PathColor(4), 5, "left to the right");
    EXPECT_EQ(Bridge().left_small->GetColor(), kTransparent);
    EXPECT_EQ(Bridge().right_big->GetColor(), kTransparent);

    // This path passes under the bridge, so it adds its own link but must leave the deck's colours
    // and depths alone.
    Drag(kDown);
    EXPECT_TRUE(Shown(At(1, 2).down));
    EXPECT_EQ(At(1, 2).down->GetColor(), PathColor(5));
    EXPECT_TRUE(Shown(Bridge().down));
    EXPECT_EQ(Bridge().down->GetColor(), PathColor(5));
    EXPECT_EQ(Bridge().right->GetColor(), PathColor(4))
        << "the other path's segment keeps its colour";
    ExpectPiece(Bridge().left_big, PathColor(4), 4, "untouched by the crossing path");
    ExpectPiece(Bridge().right_small, PathColor(4), 5, "untouched by the crossing path");
}

TEST_F(CellView, AnUprightBridgeTakesTheVerticalPathOnItsDeck) {
    OpenFile("bridge-colours-upright", Difficulty::Bridges5);
    Drag(kAcross);
    EXPECT_TRUE(Shown(Bridge().right));
    // Here the horizontal path is the one passing under, so the deck stays blank.
    for (const ui::Sprite* piece :
         {Bridge().left_small, Bridge().left_big, Bridge().right_small, Bridge().right_big}) {
        EXPECT_EQ(piece->GetColor(), Blank()) << piece->Object().Name();
    }
    Drag(kDown);
    // Turning the bridge by -90 degrees carries its left pieces to the top and its right ones to
    // the bottom, so a path coming down uses the same pieces as one from the left.
    ExpectPiece(Bridge().left_big, PathColor(5), 4, "entered from above");
    ExpectPiece(Bridge().right_small, PathColor(5), 5, "left downwards");
    EXPECT_EQ(Bridge().left_small->GetColor(), kTransparent);
    EXPECT_EQ(Bridge().right_big->GetColor(), kTransparent);
}

TEST_F(CellView, SteppingBackOverABridgeTakesItsPiecesBack) {
    OpenFile("bridge-colours", Difficulty::Bridges5);
    Press({2, 0});
    MoveTo({2, 1});
    MoveTo({2, 2});
    MoveTo({2, 3});
    MoveTo({2, 2});  // off the cell after the bridge
    EXPECT_FALSE(Shown(Bridge().right));
    // Back to blank, not transparent: with the path ending on the bridge, the exit side is as it
    // was before the stroke went on.
    EXPECT_EQ(Bridge().right_small->GetColor(), Blank());
    ExpectPiece(Bridge().left_big, PathColor(4), 4, "the half the path still uses");
    MoveTo({2, 1});  // off the bridge
    EXPECT_FALSE(Shown(At(2, 1).right));
    ExpectBlankOverlay(Bridge());
    // The trail holds row and column written together. Stepping back has to shorten it, or the
    // bridge would still count as visited when the stroke returns.
    EXPECT_EQ(Game::CooUsed, (std::vector<std::string>{"20", "21"}));
    // Goes over the same cells again, to show that stepping back left nothing behind that changes
    // the final look.
    MoveTo({2, 2});
    MoveTo({2, 3});
    Release();
    ExpectPiece(Bridge().left_big, PathColor(4), 4, "as any path along it, whatever came before");
    ExpectPiece(Bridge().right_small, PathColor(4), 5,
                "as any path along it, whatever came before");
    EXPECT_EQ(PathsText(Game::Paths), "4,2,2-0,2-1,2-2,2-3");
}

TEST_F(CellView, ABridgeLooksTheSameHoweverTheStrokeCameToIt) {
    OpenFile("bridge-from-right", Difficulty::Bridges5);
    // Gathers the deck's colours in a fixed order, with right_big last, at index 3.
    const auto deck = [this] {
        std::vector<engine::Color> colours;
        for (const ui::Sprite* piece :
             {Bridge().left_small, Bridge().right_small, Bridge().left_big, Bridge().right_big}) {
            colours.push_back(piece->GetColor());
        }
        return colours;
    };
    Press({2, 4});
    MoveTo({2, 3});
    MoveTo({2, 2});
    const std::vector<engine::Color> cameOn = deck();
    EXPECT_EQ(cameOn[3], PathColor(4)) << "on by its right pieces";
    // Goes past the bridge and returns, so the exit pieces are painted and must be undone exactly.
    MoveTo({2, 1});
    MoveTo({2, 2});  // back onto the bridge from its far side
    EXPECT_EQ(deck(), cameOn);
    EXPECT_FALSE(Shown(Bridge().left));
    // The stroke ends on the bridge without having reached its partner, so letting go discards it.
    Release();
    for (const engine::Color& colour : deck()) {
        EXPECT_EQ(colour, Blank()) << "the stroke thrown away leaves the deck blank";
    }
}

TEST_F(CellView, SteppingBackOffACrossedBridgeLeavesTheOtherPath) {
    OpenFile("bridge-colours", Difficulty::Bridges5);
    Drag(kAcross);
    // Only four of the five cells are entered before the stroke turns back.
    Press({0, 2});
    MoveTo({1, 2});
    MoveTo({2, 2});
    MoveTo({3, 2});
    MoveTo({2, 2});
    EXPECT_FALSE(Shown(Bridge().down));
    EXPECT_TRUE(Shown(Bridge().right)) << "the crossing path's segment stays";
    ExpectPiece(Bridge().left_big, PathColor(4), 4, "along the bridge, not the drawn path's");
    MoveTo({1, 2});
    EXPECT_FALSE(Shown(At(1, 2).down));
    // The unfinished stroke is dropped on release, which leaves the horizontal path as the only
    // one.
    Release();
    EXPECT_EQ(PathsText(Game::Paths), "4,2,2-0,2-1,2-2,2-3");
}

// Draws both crossing paths, taps the start of one and checks that only its share of the bridge
// goes.
TEST_F(CellView, RemovingAPathFromABridgeKeepsTheOtherWaysLook) {
    struct Case {
        const char* level;
        Point tapped;  // the start of the path taken away
        const char* left;
        bool acrossShown;
        bool downShown;
        bool overlayBlank;
    };
    for (const Case& c : {
             // The deck turns blank only if the path removed was the one lying on it: the
             // horizontal one on the first bridge, the vertical one on the upright bridge. In the
             // other two rows the removed path ran underneath.
             Case{"bridge-colours", {2, 0}, "5,2,0-2,1-2,2-2,3-2,4-2", false, true, true},
             Case{"bridge-colours", {0, 2}, "4,2,2-0,2-1,2-2,2-3", true, false, false},
             Case{"bridge-colours-upright", {0, 2}, "4,2,2-0,2-1,2-2,2-3", true, false, true},
             Case{"bridge-colours-upright", {2, 0}, "5,2,0-2,1-2,2-2,3-2,4-2", false, true, false},
         }) {
        // Drops the progress saved by the case before, so that each case starts with an empty
        // board.
        prefs.DeleteKey("Bridges5Save");
        OpenFile(c.level, Difficulty::Bridges5);
        Drag(kAcross);
        Drag(kDown);
        Tap(c.tapped);
        SCOPED_TRACE(std::string(c.level) + " without " + c.tapped.ToString());
        EXPECT_EQ(PathsText(Game::Paths), c.left);
        EXPECT_EQ(Shown(Bridge().right), c.acrossShown);
        EXPECT_EQ(Shown(Bridge().down), c.downShown);
        EXPECT_EQ(Bridge().left_big->GetColor() == Blank(), c.overlayBlank);
        EXPECT_TRUE(Bridge().Used) << "the path left still crosses it";
    }
}

TEST_F(CellView, ATapOnABridgeRemovesBothPaths) {
    OpenFile("bridge-colours", Difficulty::Bridges5);
    Drag(kAcross);
    Drag(kDown);
    ASSERT_EQ(Screen().pathCountLabel->Text(), "2/3");
    // The tapped cell belongs to both paths, so both go, whereas a tap on a start takes only one.
    Tap({2, 2});
    EXPECT_TRUE(Game::Paths.empty());
    EXPECT_EQ(Screen().pathCountLabel->Text(), "0/3");
    EXPECT_FALSE(Shown(Bridge().right));
    EXPECT_FALSE(Shown(Bridge().down));
    ExpectBlankOverlay(Bridge());
    // The far ends of both paths must lose their lit look too, not just the bridge.
    EXPECT_EQ(At(2, 3).circle->SpriteName(), "dot");
    EXPECT_EQ(At(4, 2).circle->SpriteName(), "dot");
}

TEST_F(CellView, AnEmptyCellOnAPathLaidByTheGameKeepsItsCircle) {
    OpenFile("classic", Difficulty::Classic5);
    // Puts a path straight into the shared list, as no finger would. It has three points: the
    // start and two midPoints, the last of which is the end.
    auto laid = std::make_shared<Path>(3);
    laid->startPoint = {0, 0};
    laid->midPoints = {{0, 1}, {0, 2}};
    Game::Paths.push_back(laid);
    Screen().ShowBoard();
    EXPECT_TRUE(At(0, 1).Used);
    EXPECT_TRUE(At(0, 1).Pressed);
    EXPECT_TRUE(Game::CooUsed.empty()) << "the finger's trail is not the game's";
    EXPECT_EQ(At(0, 1).circle->SpriteName(), "dot");
    // A cell in the middle takes the colour for 0, while the end below takes that of the path's
    // own number.
    EXPECT_EQ(At(0, 1).circle->GetColor(), PathColor(0));
    EXPECT_TRUE(Shown(At(0, 0).right));
    EXPECT_TRUE(Shown(At(0, 1).right));
    EXPECT_EQ(At(0, 2).circle->GetColor(), PathColor(3));
    // The list outlives this test, so the path laid by hand must not stay in it.
    Game::Paths.clear();
}

TEST_F(CellView, RemovingAtAPointNoPathUsesChangesNothing) {
    OpenFile("classic", Difficulty::Classic5);
    Drag({{0, 0}, {0, 1}, {0, 2}});
    // This trail and the label's text below are values the game wouldn't produce here. If
    // DeletePath refreshed anything before finding that no path matches, they would be
    // overwritten.
    Game::CooUsed = {"44"};
    Screen().pathCountLabel->SetText("unchanged");
    Screen().DeletePath({3, 3});
    EXPECT_EQ(Game::Paths.size(), 1u);
    EXPECT_EQ(Game::CooUsed, (std::vector<std::string>{"44"}));
    EXPECT_EQ(Screen().pathCountLabel->Text(), "unchanged");
    Game::CooUsed.clear();
}

TEST_F(CellView, APathOfItsStartAloneLightsItUntilItGoes) {
    OpenFile("classic", Difficulty::Classic5);
    auto alone = std::make_shared<Path>(3);
    // With no midPoints the path covers a single cell, which must still be drawn and be found for
    // removal by its start.
    alone->startPoint = {0, 0};
    Game::Paths.push_back(alone);
    Screen().ShowBoard();
    EXPECT_EQ(At(0, 0).circle->SpriteName(), "dot_white");
    Screen().DeletePath({0, 0});
    EXPECT_TRUE(Game::Paths.empty());
    // DeletePath has to redraw the cell itself, as ShowBoard isn't called again.
    EXPECT_EQ(At(0, 0).circle->SpriteName(), "dot") << "the look follows the board";
    EXPECT_EQ(Screen().pathCountLabel->Text(), "0/3");
}

}  // namespace
}  // namespace corvela::testing
