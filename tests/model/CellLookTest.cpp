/*
 * Checks what LookOf says a single cell should show, given a board with its drawn paths and the
 * stroke in progress. Each row of the table names a level, the paths in drawing order, a stroke, a
 * cell and the expected look; one parameterised test builds the board and the trail afresh and
 * compares the whole look. The rows cover links between cells, the discs of starts and endpoints,
 * and the deck of a bridge. Order matters in the input, since the order of the paths can change
 * how a shared endpoint is split.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <utility>
#include <vector>

#include "BoardFixture.h"
#include "model/CellLook.h"

namespace corvela {

// Found by the test framework next to the look it prints.
void PrintTo(const CellLook& look, std::ostream* stream) {
    // Without this overload gtest would fall back to dumping the look's bytes when a comparison
    // fails.
    std::ostream& out = *stream;
    out << "links";
    // The links come out in index order, which is the order of Side's values, because a side's
    // value is its index in the array.
    for (const std::int32_t number : look.links) {
        out << ' ' << number;
    }
    // Disc and, further down, the deck pieces are printed as their numeric values, to be read
    // against the enums in CellLook.
    out << " disc " << static_cast<int>(look.disc) << " sectors";
    for (const std::int32_t number : look.sectors) {
        out << ' ' << number;
    }
    out << " turn " << look.turn << " flip " << look.flip << " deck";
    for (const CellLook::Piece piece : look.deck) {
        out << ' ' << static_cast<int>(piece);
    }
    out << " of " << look.deckNumber;
}

}  // namespace corvela

namespace corvela::testing {
namespace {

using Cells = std::vector<Point>;
using Disc = CellLook::Disc;
using Piece = CellLook::Piece;

// A bridge at 2-2: the 4 runs along its row from the left, the 3 down its column; the 4 at
// 2-4 would come along the row from the right.
constexpr const char* kRowBridge =
    "0 0 0 0 0\n"
    "0 0 3 0 0\n"
    "4 +1 bh +1 4\n"
    "0 0 +1 0 0\n"
    "0 0 0 0 0\n";
// The same crossing with the bridge turned upright. Now the 3 coming down the column runs along
// the bridge and the 4 in the row passes under it, so with both drawn the deck carries the 3 and
// not the 4.
constexpr const char* kColumnBridge =
    "0 0 0 0 0\n"
    "0 0 3 0 0\n"
    "4 0 bv +1 0\n"
    "0 0 +1 0 0\n"
    "0 0 0 0 0\n";
// The endpoint at 2-2 takes four paths: the 2 from above, the 3 from the left, the 4 from
// the right and the 5 from below.
constexpr const char* kGreedy =
    "0 0 0 0 0\n"
    "0 0 2 0 4\n"
    "3 0 +4 0 0\n"
    "0 0 0 0 0\n"
    "5 0 0 0 0\n";

// Each list runs from the numbered start to the shared endpoint at 2-2, and its last step decides
// the side it arrives on: from 1-2 above, 2-1 left, 2-3 right and 3-2 below. The first cell must
// be the start, because MakeTrail reads the stroke's number from it.
const Cells kTwoFromAbove = {{1, 2}, {2, 2}};
const Cells kThreeFromLeft = {{2, 0}, {2, 1}, {2, 2}};
const Cells kFourFromRight = {{1, 4}, {2, 4}, {2, 3}, {2, 2}};
const Cells kFiveFromBelow = {{4, 0}, {4, 1}, {4, 2}, {3, 2}, {2, 2}};

// Builds an expected look from what differs from a plain cell. Sides not named keep the default of
// CellLook, sectors not given are 0, and the default turn of 0 and flip of 1 mean an unturned,
// unmirrored disc.
CellLook Look(std::initializer_list<std::pair<Side, std::int32_t>> links, Disc disc = Disc::None,
              std::array<std::int32_t, 4> sectors = {}, float turn = 0, float flip = 1) {
    CellLook look;
    for (const auto& [side, number] : links) {
        look.links[static_cast<std::size_t>(side)] = number;
    }
    look.disc = disc;
    look.sectors = sectors;
    look.turn = turn;
    look.flip = flip;
    return look;
}

// left_small, right_small, left_big, right_big
CellLook OnDeck(CellLook look, std::array<Piece, 4> deck, std::int32_t number) {
    // Only a path running along the bridge sets these two fields. One that passes under leaves
    // them at their defaults, so its case uses Look alone.
    look.deck = deck;
    look.deckNumber = number;
    return look;
}

// A path comes on by the big piece of the side it enters and leaves by the small piece of the
// opposite side. From the left that is Entry on left_big and Exit on right_small; from the right
// it is Entry on right_big and Exit on left_small. On an upright bridge the low side is the top,
// so a path coming down uses this same deck.
constexpr std::array<Piece, 4> kOnFromLowSideAndOff = {Piece::Clear, Piece::Exit, Piece::Entry,
                                                       Piece::Clear};

// One row of the table, filled by position, so the order of the members must match the rows below.
// MakeBoard adds the paths as given and checks no rule of the game, so a row may hold any cells
// that make its point.
struct LookCase {
    const char* name;
    const char* level;
    Difficulty diff;
    std::vector<Cells> paths;  // on the board, in this order
    Cells trail;               // the stroke being drawn
    Point cell;
    CellLook look;
};

// It stands in the namespace of LookCase so that gtest finds it by the argument's type and shows
// the case's name as the parameter.
void PrintTo(const LookCase& c, std::ostream* out) {
    *out << c.name;
}

class CellLooks : public ::testing::TestWithParam<LookCase> {};

// An empty trail gets number 0 and end value 0 from MakeTrail, which is how a row says that no
// stroke is being drawn.
TEST_P(CellLooks, FollowFromTheBoardAndTheTrailAlone) {
    const LookCase& c = GetParam();
    const Board board = MakeBoard(c.level, c.diff, c.paths);
    EXPECT_EQ(LookOf(board, MakeTrail(board, c.trail), c.cell), c.look);
}

// A cell holds the link to the next cell only: on 0-0, 0-1, 0-2 the middle cell links right and
// the last links nowhere. Halves follow drawing order: the 2 from above and then the 3 from the
// left give {2, 3} with flip -1, the reverse order {3, 2} with flip 1, both turned by 45. With the
// bottom side free, the thirds are {3, 4, 2} turned by 180, also when the 4 is still a stroke.
// Quarters go by side, up, right, down, left, so {2, 4, 5, 3} although the 5 was drawn first.
INSTANTIATE_TEST_SUITE_P(
    Table, CellLooks,
    ::testing::Values(
        LookCase{"an empty field leaves a start idle",
                 kThreeAndFour,
                 Difficulty::Classic5,
                 {},
                 {},
                 {0, 0},
                 Look({}, Disc::Idle)},
        LookCase{"and an empty cell without a disc",
                 kThreeAndFour,
                 Difficulty::Classic5,
                 {},
                 {},
                 {2, 2},
                 Look({})},
        LookCase{"a stroke lights its start and links it on",
                 kThreeAndFour,
                 Difficulty::Classic5,
                 {},
                 {{0, 0}, {0, 1}},
                 {0, 0},
                 Look({{Side::Right, 3}}, Disc::Circle, {3})},
        LookCase{"the stroke's last cell links nowhere yet",
                 kThreeAndFour,
                 Difficulty::Classic5,
                 {},
                 {{0, 0}, {0, 1}},
                 {0, 1},
                 Look({})},
        LookCase{"an endpoint the stroke has not reached stays idle",
                 kThreeAndFour,
                 Difficulty::Classic5,
                 {},
                 {{0, 0}, {0, 1}},
                 {0, 2},
                 Look({}, Disc::Idle)},
        LookCase{"an endpoint the stroke reached takes its colour",
                 kThreeAndFour,
                 Difficulty::Classic5,
                 {},
                 {{0, 0}, {0, 1}, {0, 2}},
                 {0, 2},
                 Look({}, Disc::Circle, {3})},
        LookCase{"a straight path links each cell to the next",
                 kThreeAndFour,
                 Difficulty::Classic5,
                 {{{0, 0}, {0, 1}, {0, 2}}},
                 {},
                 {0, 1},
                 Look({{Side::Right, 3}})},
        LookCase{"a path's start keeps its colour",
                 kThreeAndFour,
                 Difficulty::Classic5,
                 {{{0, 0}, {0, 1}, {0, 2}}},
                 {},
                 {0, 0},
                 Look({{Side::Right, 3}}, Disc::Circle, {3})},
        LookCase{"a corner turns the link",
                 kThreeAndFour,
                 Difficulty::Classic5,
                 {{{1, 0}, {2, 0}, {2, 1}, {1, 1}}},
                 {},
                 {2, 1},
                 Look({{Side::Up, 4}})},
        LookCase{"and the endpoint reached round it",
                 kThreeAndFour,
                 Difficulty::Classic5,
                 {{{1, 0}, {2, 0}, {2, 1}, {1, 1}}},
                 {},
                 {1, 1},
                 Look({}, Disc::Circle, {4})},
        LookCase{"a path along a bridge lies on its deck",
                 kRowBridge,
                 Difficulty::Bridges5,
                 {{{2, 0}, {2, 1}, {2, 2}, {2, 3}}},
                 {},
                 {2, 2},
                 OnDeck(Look({{Side::Right, 4}}), kOnFromLowSideAndOff, 4)},
        LookCase{"a path across a bridge passes under its blank deck",
                 kRowBridge,
                 Difficulty::Bridges5,
                 {{{1, 2}, {2, 2}, {3, 2}}},
                 {},
                 {2, 2},
                 Look({{Side::Down, 3}})},
        LookCase{"a bridge crossed both ways links both and carries the one along it",
                 kRowBridge,
                 Difficulty::Bridges5,
                 {{{1, 2}, {2, 2}, {3, 2}}, {{2, 0}, {2, 1}, {2, 2}, {2, 3}}},
                 {},
                 {2, 2},
                 OnDeck(Look({{Side::Down, 3}, {Side::Right, 4}}), kOnFromLowSideAndOff, 4)},
        LookCase{"a path from the far side comes on by the right pieces",
                 kRowBridge,
                 Difficulty::Bridges5,
                 {{{2, 4}, {2, 3}, {2, 2}, {2, 1}}},
                 {},
                 {2, 2},
                 OnDeck(Look({{Side::Left, 4}}),
                        {Piece::Exit, Piece::Clear, Piece::Clear, Piece::Entry}, 4)},
        LookCase{"a stroke stopped on a bridge leaves the far half blank",
                 kRowBridge,
                 Difficulty::Bridges5,
                 {},
                 {{2, 0}, {2, 1}, {2, 2}},
                 {2, 2},
                 OnDeck(Look({}), {Piece::Clear, Piece::Blank, Piece::Entry, Piece::Blank}, 4)},
        LookCase{"an upright bridge carries the path down its column",
                 kColumnBridge,
                 Difficulty::Bridges5,
                 {{{2, 0}, {2, 1}, {2, 2}, {2, 3}}, {{1, 2}, {2, 2}, {3, 2}}},
                 {},
                 {2, 2},
                 OnDeck(Look({{Side::Down, 3}, {Side::Right, 4}}), kOnFromLowSideAndOff, 3)},
        LookCase{"a Greedy endpoint with one of its paths shows it on both halves",
                 kGreedy,
                 Difficulty::Greedy5,
                 {kTwoFromAbove},
                 {},
                 {2, 2},
                 Look({}, Disc::Halves, {2, 2})},
        LookCase{"two paths split the disc towards their sides, the first's half first",
                 kGreedy,
                 Difficulty::Greedy5,
                 {kTwoFromAbove, kThreeFromLeft},
                 {},
                 {2, 2},
                 Look({}, Disc::Halves, {2, 3}, 45, -1)},
        LookCase{"the same two the other way round mirror it",
                 kGreedy,
                 Difficulty::Greedy5,
                 {kThreeFromLeft, kTwoFromAbove},
                 {},
                 {2, 2},
                 Look({}, Disc::Halves, {3, 2}, 45, 1)},
        LookCase{"three paths turn the thirds away from the free side",
                 kGreedy,
                 Difficulty::Greedy5,
                 {kTwoFromAbove, kThreeFromLeft, kFourFromRight},
                 {},
                 {2, 2},
                 Look({}, Disc::Thirds, {3, 4, 2}, 180)},
        LookCase{"a stroke reaching the endpoint counts after the paths there",
                 kGreedy,
                 Difficulty::Greedy5,
                 {kTwoFromAbove, kThreeFromLeft},
                 kFourFromRight,
                 {2, 2},
                 Look({}, Disc::Thirds, {3, 4, 2}, 180)},
        LookCase{"four paths fill the quarters by side",
                 kGreedy,
                 Difficulty::Greedy5,
                 {kFiveFromBelow, kTwoFromAbove, kThreeFromLeft, kFourFromRight},
                 {},
                 {2, 2},
                 Look({}, Disc::Quarters, {2, 4, 5, 3})},
        LookCase{"the cell before a Greedy endpoint links into it",
                 kGreedy,
                 Difficulty::Greedy5,
                 {kFiveFromBelow},
                 {},
                 {3, 2},
                 Look({{Side::Up, 5}})}));

// Cell 7-7 lies outside the 5 by 5 field, and a default Board was given no field, so even 0-0 is
// off it. Both must give the default look rather than read a cell that is not there.
TEST(CellLook, ACellOffTheFieldLooksLikeNothing) {
    Board board(std::make_shared<const Field>(MustRead(kThreeAndFour, Difficulty::Classic5).field));
    EXPECT_EQ(LookOf(board, Trail{}, {7, 7}), CellLook{});
    EXPECT_EQ(LookOf(Board{}, Trail{}, {0, 0}), CellLook{});
}

// The side is seen from the first point. X is the row and Y the column, so going from row 2 to row
// 1 is Up. A diagonal step, a cell two away and the same cell have no side and give nullopt.
TEST(CellLook, SidesAreFoundOnlyBetweenNeighbours) {
    EXPECT_EQ(SideOf({2, 2}, {1, 2}), Side::Up);
    EXPECT_EQ(SideOf({2, 2}, {3, 2}), Side::Down);
    EXPECT_EQ(SideOf({2, 2}, {2, 1}), Side::Left);
    EXPECT_EQ(SideOf({2, 2}, {2, 3}), Side::Right);
    EXPECT_EQ(SideOf({2, 2}, {3, 3}), std::nullopt);
    EXPECT_EQ(SideOf({2, 2}, {2, 4}), std::nullopt);
    EXPECT_EQ(SideOf({2, 2}, {2, 2}), std::nullopt);
}

}  // namespace
}  // namespace corvela::testing
