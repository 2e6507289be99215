/*
 * Checks how a Greedy endpoint draws the paths that end on it. The strokes come from its four
 * sides, and each has its own number and so its own colour. Drawing them in different orders and
 * numbers shows which disc object is visible, how it is turned and which part has which colour:
 * half1 for one or two paths, half2 for three, half3 for four, and the plain circle when idle.
 * Other tests tap paths away again or stop in the middle of a stroke, because the disc has to
 * follow each of these changes.
 */
#include <gtest/gtest.h>

#include <map>

#include "PlayTestSupport.h"

namespace corvela::testing {
namespace {

// The four paths into the Greedy endpoint at (2, 2) of greedy-four, by the side they come
// from, and their numbers (so their colours differ).
enum class From { Left, Above, Right, Below };

// Each stroke runs from its start number to the endpoint and has as many cells as that number
// says. From the right it is the 5 with five cells, from below the 2 with two.
const std::map<From, std::vector<Point>> kStrokes = {
    {From::Left, {{2, 0}, {2, 1}, {2, 2}}},
    {From::Above, {{0, 1}, {0, 2}, {1, 2}, {2, 2}}},
    {From::Right, {{0, 4}, {1, 4}, {2, 4}, {2, 3}, {2, 2}}},
    {From::Below, {{3, 2}, {2, 2}}},
};
// Has to agree with the start cells of the level and with the stroke lengths above, because
// ColorFrom derives the expected colours from it.
const std::map<From, std::int32_t> kNumbers = {
    {From::Left, 3}, {From::Above, 4}, {From::Right, 5}, {From::Below, 2}};

class EndpointDisc : public PlayScreenTest {
  protected:
    // The default level leaves room for all four strokes; greedy-three has the same strokes but
    // takes only three.
    void Open(const char* level = "greedy-four") { OpenFile(level, Difficulty::Greedy5); }
    Cell& Endpoint() { return At(2, 2); }
    void Draw(From side) { Drag(kStrokes.at(side)); }
    engine::Color ColorFrom(From side) { return PathColor(kNumbers.at(side)); }
};

// The order matters: p1 takes the colour of the path drawn first and p2 that of the second.
struct TwoPaths {
    From first;
    From second;
    float rotation;
    // Either 1 or -1. Unmirrored and unturned, p1 faces left, so drawing Right before Left keeps
    // rotation 0 and needs -1 to bring p1 to the right.
    float mirror;  // the disc's horizontal scale
};

class TwoPathDisc : public EndpointDisc, public ::testing::WithParamInterface<TwoPaths> {};

TEST_P(TwoPathDisc, TurnsEachHalfTowardsItsPath) {
    const TwoPaths& c = GetParam();
    Open();
    Draw(c.first);
    Draw(c.second);
    Cell& end = Endpoint();
    // Stops here if a stroke was refused, since the checks below would then describe a disc with
    // fewer paths.
    ASSERT_EQ(end.InputRlyUsed, 2);
    EXPECT_TRUE(Shown(end.half1));
    EXPECT_FALSE(Shown(end.circle));
    EXPECT_FALSE(Shown(end.half2));
    EXPECT_FALSE(Shown(end.half3));
    // The comparison is exact, so an equivalent angle that is a full turn away would fail.
    EXPECT_EQ(end.half1->Object().LocalRotation(), c.rotation);
    EXPECT_EQ(end.half1->Object().LocalScale().x, c.mirror);
    // Only the horizontal scale may flip; a vertical flip as well would amount to a half turn.
    EXPECT_EQ(end.half1->Object().LocalScale().y, 1);
    EXPECT_EQ(end.half1->p1->GetColor(), ColorFrom(c.first));
    EXPECT_EQ(end.half1->p2->GetColor(), ColorFrom(c.second));
}

// Holds all twelve ordered pairs of different sides. Each pair stands beside its reverse, which
// has the same rotation and the opposite mirror. Opposite sides give 0 or 90. Neighbouring sides
// give 45 or -45, so that the dividing line runs between them.
INSTANTIATE_TEST_SUITE_P(
    Greedy, TwoPathDisc,
    ::testing::Values(
        TwoPaths{From::Left, From::Right, 0, 1}, TwoPaths{From::Right, From::Left, 0, -1},
        TwoPaths{From::Below, From::Above, 90, 1}, TwoPaths{From::Above, From::Below, 90, -1},
        TwoPaths{From::Below, From::Right, 45, 1}, TwoPaths{From::Right, From::Below, 45, -1},
        TwoPaths{From::Left, From::Above, 45, 1}, TwoPaths{From::Above, From::Left, 45, -1},
        TwoPaths{From::Above, From::Right, -45, 1}, TwoPaths{From::Right, From::Above, -45, -1},
        TwoPaths{From::Left, From::Below, -45, 1}, TwoPaths{From::Below, From::Left, -45, -1}));

// Here the side decides and not the order drawn. p3 lies opposite the free side, and p1 and p2 lie
// on either side of it.
struct ThreePaths {
    std::vector<From> drawn;
    // At 0 the free side is above, with p1 right, p2 left and p3 below. A quarter turn to 90 moves
    // these to above, below and right, which leaves the left side free.
    float rotation;
    // The side whose colour each sector shows.
    From p1;
    From p2;
    From p3;
};

class ThreePathDisc : public EndpointDisc, public ::testing::WithParamInterface<ThreePaths> {};

TEST_P(ThreePathDisc, LeavesTheFreeSideWithoutASector) {
    const ThreePaths& c = GetParam();
    Open();
    for (const From side : c.drawn) {
        Draw(side);
    }
    Cell& end = Endpoint();
    ASSERT_EQ(end.InputRlyUsed, 3);
    EXPECT_TRUE(Shown(end.half2));
    EXPECT_FALSE(Shown(end.half1));
    EXPECT_FALSE(Shown(end.circle));
    EXPECT_EQ(end.half2->Object().LocalRotation(), c.rotation);
    EXPECT_EQ(end.half2->p1->GetColor(), ColorFrom(c.p1));
    EXPECT_EQ(end.half2->p2->GetColor(), ColorFrom(c.p2));
    EXPECT_EQ(end.half2->p3->GetColor(), ColorFrom(c.p3));
}

// One row for each side that can stay free: below, above, left and right, in this order.
INSTANTIATE_TEST_SUITE_P(
    Greedy, ThreePathDisc,
    ::testing::Values(
        ThreePaths{
            {From::Above, From::Left, From::Right}, 180, From::Left, From::Right, From::Above},
        ThreePaths{{From::Left, From::Below, From::Right}, 0, From::Right, From::Left, From::Below},
        ThreePaths{
            {From::Below, From::Right, From::Above}, 90, From::Above, From::Below, From::Right},
        ThreePaths{
            {From::Left, From::Above, From::Below}, 270, From::Below, From::Above, From::Left}));

// The strokes are drawn in an order that matches no sector's place, so colours handed out in
// drawing order would fail all four colour checks. The sectors run clockwise from the top.
TEST_F(EndpointDisc, FourPathsFillTheQuarters) {
    Open();
    for (const From side : {From::Below, From::Left, From::Right, From::Above}) {
        Draw(side);
    }
    Cell& end = Endpoint();
    ASSERT_EQ(end.InputRlyUsed, 4);
    EXPECT_TRUE(Shown(end.half3));
    EXPECT_FALSE(Shown(end.half2));
    EXPECT_EQ(end.half3->Object().LocalRotation(), 0);
    EXPECT_EQ(end.half3->p1->GetColor(), ColorFrom(From::Above));
    EXPECT_EQ(end.half3->p2->GetColor(), ColorFrom(From::Right));
    EXPECT_EQ(end.half3->p3->GetColor(), ColorFrom(From::Below));
    EXPECT_EQ(end.half3->p4->GetColor(), ColorFrom(From::Left));
}

// A single path already replaces the plain circle, and half1 then shows one colour in both parts.
TEST_F(EndpointDisc, OnePathColoursBothHalves) {
    Open();
    Draw(From::Above);
    EXPECT_TRUE(Shown(Endpoint().half1));
    EXPECT_FALSE(Shown(Endpoint().circle));
    EXPECT_EQ(Endpoint().half1->p1->GetColor(), ColorFrom(From::Above));
    EXPECT_EQ(Endpoint().half1->p2->GetColor(), ColorFrom(From::Above));
}

// Moves the finger by hand, because Drag would release it and the disc has to be read while the
// second path is unfinished.
TEST_F(EndpointDisc, ThePathBeingDrawnShowsAmongThoseThatEndThere) {
    Open();
    Draw(From::Left);
    const std::vector<Point>& right = kStrokes.at(From::Right);
    Press(right.front());
    // Starts at 1, as the press has already covered the first cell.
    for (std::size_t i = 1; i < right.size(); ++i) {
        MoveTo(right[i]);
    }
    EXPECT_EQ(Endpoint().half1->p1->GetColor(), ColorFrom(From::Left));
    EXPECT_EQ(Endpoint().half1->p2->GetColor(), ColorFrom(From::Right));
    // The unfinished path turns the disc just as a finished one would: Left and then Right gives
    // rotation 0.
    EXPECT_EQ(Endpoint().half1->Object().LocalRotation(), 0);
    MoveTo({2, 3});  // back off the endpoint
    // With the finger off the endpoint only one path ends there, so both halves return to its
    // colour.
    EXPECT_EQ(Endpoint().half1->p2->GetColor(), ColorFrom(From::Left));
    Release();
    // The release leaves the 5 with four cells. That attempt is thrown away, and only the path
    // from the left counts.
    EXPECT_EQ(Endpoint().InputRlyUsed, 1);
}

TEST_F(EndpointDisc, RemovingOnePathKeepsTheOthersOnTheDisc) {
    Open();
    for (const From side : {From::Left, From::Above, From::Right}) {
        Draw(side);
    }
    // Taps the start of the middle path, so the two that remain were drawn first and last.
    Tap(kStrokes.at(From::Above).front());
    Cell& end = Endpoint();
    EXPECT_EQ(end.InputRlyUsed, 2);
    EXPECT_TRUE(end.Used);
    EXPECT_TRUE(Shown(end.half1));
    EXPECT_FALSE(Shown(end.half2));
    EXPECT_EQ(end.half1->p1->GetColor(), ColorFrom(From::Left));
    EXPECT_EQ(end.half1->p2->GetColor(), ColorFrom(From::Right));
    // Rotation and mirror must be what Left and Right give when drawn alone, with nothing left
    // over from the three-path disc.
    EXPECT_EQ(end.half1->Object().LocalRotation(), 0);
    EXPECT_EQ(end.half1->Object().LocalScale().x, 1);
}

// The count and the ring take the ink that reads on the disc after every change: on the
// light colour of the 2's path that is the ink of the 2's own cell, not the idle disc's.
TEST_F(EndpointDisc, TheInkFollowsTheDiscsColour) {
    Open();
    Cell& start = At(3, 2);
    Draw(From::Below);
    // Read after the path is drawn, so it is the ink that suits the 2's own colour.
    const engine::Color dark = start.Lbl->GetColor();
    // If both colours took the same ink, the checks below would pass even when the ink never
    // changed.
    ASSERT_NE(dark, At(0, 4).Lbl->GetColor()) << "the light colour takes another ink";
    EXPECT_EQ(Endpoint().Lbl->GetColor(), dark);
    EXPECT_EQ(Endpoint().xSprite->GetColor(), dark);
    Draw(From::Left);
    Tap(kStrokes.at(From::Left).front());  // removed again: the 2's path alone ends there
    ASSERT_TRUE(Shown(Endpoint().half1));
    EXPECT_EQ(Endpoint().half1->p1->GetColor(), ColorFrom(From::Below));
    EXPECT_EQ(Endpoint().Lbl->GetColor(), dark);
    EXPECT_EQ(Endpoint().xSprite->GetColor(), dark);
    Tap(kStrokes.at(From::Below).front());
    EXPECT_EQ(Endpoint().Lbl->GetColor(), At(0, 4).Lbl->GetColor()) << "idle again";
}

// A tap on a start removes one path, but the endpoint belongs to all that reach it, so the disc
// has to go back to its idle look in one step.
TEST_F(EndpointDisc, ATapOnTheEndpointRemovesEveryPathThatEndsThere) {
    Open();
    for (const From side : {From::Left, From::Above, From::Right}) {
        Draw(side);
    }
    Tap({2, 2});
    Cell& end = Endpoint();
    EXPECT_TRUE(Game::Paths.empty());
    EXPECT_EQ(end.InputRlyUsed, 0);
    EXPECT_FALSE(end.Used);
    EXPECT_TRUE(Shown(end.circle));
    EXPECT_FALSE(Shown(end.half1));
    EXPECT_FALSE(Shown(end.half2));
    EXPECT_EQ(end.circle->SpriteName(), "dot");
    EXPECT_EQ(end.circle->GetColor(), PathColor(0));
    EXPECT_EQ(Screen().pathCountLabel->Text(), "0/4");
}

TEST_F(EndpointDisc, AFullEndpointRefusesTheNextPath) {
    Open("greedy-three");
    for (const From side : {From::Left, From::Above, From::Right}) {
        Draw(side);
    }
    // This stroke has the two cells its number asks for, so only the full endpoint can refuse it.
    Draw(From::Below);
    EXPECT_EQ(Game::Paths.size(), 3u);
    EXPECT_EQ(Endpoint().InputRlyUsed, 3);
    EXPECT_TRUE(Shown(Endpoint().half2));
}

}  // namespace
}  // namespace corvela::testing
