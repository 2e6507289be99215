/*
 * Pins down the rules of play on small fields: what a finger does when it drags, presses and
 * lifts, how a board counts its paths, which hint comes next and how a finished level is scored.
 * Drags, presses and hints run through tables of cases; for each one MakeBoard lays the given
 * paths on a field, and a single verdict or plan is compared with the expected one. The stroke
 * being drawn is a trail of its own, handed over beside the board. Cells are written row first, so
 * 1-0 is the first cell of the second row.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BoardFixture.h"
#include "model/PlayRules.h"

namespace corvela::testing {
namespace {

using Cells = std::vector<Point>;

// A horizontal bridge at 2-2: the 4 crosses it along the row, the 3 down its column.
constexpr const char* kBridges =
    "0 0 0 0 0\n"
    "0 0 3 0 0\n"
    "4 0 bh +1 0\n"
    "0 0 +1 0 0\n"
    "0 0 0 0 0\n";
// The endpoint at 1-0 takes two paths: the 2 above it and the 2 below it.
constexpr const char* kGreedy =
    "2 0 0 0 0\n"
    "+2 2 0 0 0\n"
    "2 0 0 0 0\n"
    "0 0 0 0 0\n"
    "0 0 3 0 +1\n";

// One drag onto a cell and the verdict it must get. The name is used as the test name just as it
// stands, so it takes no spaces and must be unique. Cases leave out locked unless a hint is being
// drawn.
struct DragCase {
    const char* name;
    const char* level;
    Difficulty diff;
    std::vector<Cells> paths;  // on the field already
    Cells trail;
    Point cell;
    DragVerdict verdict;
    bool locked = false;
};

// GoogleTest finds this overload through the argument's namespace and prints the case name when a
// test fails, not the raw bytes.
void PrintTo(const DragCase& c, std::ostream* out) {
    *out << c.name;
}

class DragRules : public ::testing::TestWithParam<DragCase> {};

TEST_P(DragRules, JudgeTheCellTheFingerReaches) {
    const DragCase& c = GetParam();
    const Board board = MakeBoard(c.level, c.diff, c.paths);
    EXPECT_EQ(JudgeDragOver(board, MakeTrail(board, c.trail), c.cell, c.locked), c.verdict);
}

const Difficulty kC = Difficulty::Classic5;
const Difficulty kB = Difficulty::Bridges5;
const Difficulty kG = Difficulty::Greedy5;
const DragVerdict kIgnore = DragVerdict::Ignore;
const DragVerdict kExtend = DragVerdict::Extend;
const DragVerdict kBack = DragVerdict::StepBack;
const Cells kFourAcross{{2, 0}, {2, 1}, {2, 2}, {2, 3}};

// In kThreeAndFour the 3 at 0-0 ends on 0-2 and the 4 at 1-0 on 1-1. The 4 may not enter 1-1 as
// its second cell, while the 3 may enter 0-2 as its third. On the bridge the trail 2-0, 2-1, 2-2
// lacks one cell; 3-2 is an endpoint too, so only the ban on turning refuses it. A path that
// already crosses along the row does not keep the 3 from entering 2-2 down the column.
INSTANTIATE_TEST_SUITE_P(
    Cases, DragRules,
    ::testing::Values(
        DragCase{"AnEmptyNeighbourJoins", kThreeAndFour, kC, {}, {{0, 0}}, {0, 1}, kExtend},
        DragCase{"NothingDrawnNothingJoins", kThreeAndFour, kC, {}, {}, {0, 1}, kIgnore},
        DragCase{"ADiagonalCellIsNoNeighbour", kThreeAndFour, kC, {}, {{0, 0}}, {1, 1}, kIgnore},
        DragCase{"ACellTwoAwayIsNoNeighbour", kThreeAndFour, kC, {}, {{1, 0}}, {1, 2}, kIgnore},
        DragCase{"AnEndpointOnlyAsTheLastCell", kThreeAndFour, kC, {}, {{1, 0}}, {1, 1}, kIgnore},
        DragCase{
            "TheEndpointAsTheLastCell", kThreeAndFour, kC, {}, {{0, 0}, {0, 1}}, {0, 2}, kExtend},
        DragCase{"NoCellBeyondTheNumber",
                 kThreeAndFour,
                 kC,
                 {},
                 {{1, 0}, {2, 0}, {2, 1}, {2, 2}},
                 {2, 3},
                 kIgnore},
        DragCase{"AnotherStartNumberIsNoWay", kThreeAndFour, kC, {}, {{0, 0}}, {1, 0}, kIgnore},
        DragCase{
            "BackToTheCellBeforeTheLast", kThreeAndFour, kC, {}, {{0, 0}, {0, 1}}, {0, 0}, kBack},
        DragCase{"BackFurtherIsIgnored",
                 kThreeAndFour,
                 kC,
                 {},
                 {{1, 0}, {2, 0}, {2, 1}},
                 {1, 0},
                 kIgnore},
        DragCase{"ACellOfAPathIsTaken",
                 kThreeAndFour,
                 kC,
                 {{{1, 0}, {2, 0}, {2, 1}, {1, 1}}},
                 {{0, 0}, {0, 1}},
                 {1, 1},
                 kIgnore},
        DragCase{"AnEmptyCellOfAPathIsTaken",
                 kThreeAndFour,
                 kC,
                 {{{1, 0}, {2, 0}, {2, 1}, {1, 1}}},
                 {},
                 {2, 1},
                 kIgnore},
        DragCase{
            "ABridgeGoesStraightOn", kBridges, kB, {}, {{2, 0}, {2, 1}, {2, 2}}, {2, 3}, kExtend},
        DragCase{"ABridgeTakesNoTurn", kBridges, kB, {}, {{2, 0}, {2, 1}, {2, 2}}, {3, 2}, kIgnore},
        DragCase{"ABridgeStepsBack", kBridges, kB, {}, {{2, 0}, {2, 1}, {2, 2}}, {2, 1}, kBack},
        DragCase{"ACrossedBridgeTakesThePathTheOtherWay",
                 kBridges,
                 kB,
                 {kFourAcross},
                 {{1, 2}},
                 {2, 2},
                 kExtend},
        DragCase{"AGreedyEndpointWithRoomTakesAnother",
                 kGreedy,
                 kG,
                 {{{0, 0}, {1, 0}}},
                 {{2, 0}},
                 {1, 0},
                 kExtend},
        DragCase{"AFullGreedyEndpointTakesNoMore",
                 kGreedy,
                 kG,
                 {{{0, 0}, {1, 0}}, {{2, 0}, {1, 0}}},
                 {{1, 1}},
                 {1, 0},
                 kIgnore},
        DragCase{"AnEndpointOfTheClassicPackTakesOne",
                 kThreeAndFour,
                 kC,
                 {{{0, 0}, {0, 1}, {0, 2}}},
                 {{1, 0}, {1, 1}},
                 {0, 1},
                 kIgnore},
        DragCase{
            "NothingWhileAHintIsDrawn", kThreeAndFour, kC, {}, {{0, 0}}, {0, 1}, kIgnore, true},
        DragCase{"NothingOnACompleteLevel",
                 kGreedy,
                 kG,
                 {{{0, 0}, {1, 0}}, {{2, 0}, {1, 0}}, {{1, 1}, {2, 1}}, {{4, 2}, {4, 3}, {4, 4}}},
                 {{1, 1}},
                 {1, 2},
                 kIgnore}),
    [](const auto& c) { return std::string(c.param.name); });

// One touch on a kThreeAndFour board: press is true when the finger goes down and false when it
// lifts.
struct PressCase {
    const char* name;
    std::vector<Cells> paths;
    Cells trail;
    Point cell;
    bool press;
    PressVerdict verdict;
    bool locked = false;
};

void PrintTo(const PressCase& c, std::ostream* out) {
    *out << c.name;
}

class PressRules : public ::testing::TestWithParam<PressCase> {};

TEST_P(PressRules, JudgeThePressedCell) {
    const PressCase& c = GetParam();
    const Board board = MakeBoard(kThreeAndFour, kC, c.paths);
    EXPECT_EQ(JudgePress(board, MakeTrail(board, c.trail), c.cell, c.press, c.locked), c.verdict);
}

const Cells kThree{{0, 0}, {0, 1}, {0, 2}};

// The trail tells whether a stroke is under way: with none the 3's cell starts one, while with 0-0
// on the trail a press on 1-0 is ignored. A tap on a drawn path asks for its removal, but not once
// both numbers have their paths: 0-1 gives RemovePaths with one path on the field and Ignore with
// two.
INSTANTIATE_TEST_SUITE_P(
    Cases, PressRules,
    ::testing::Values(
        PressCase{"ANumberStartsAStroke", {}, {}, {0, 0}, true, PressVerdict::StartStroke},
        PressCase{"ItsReleaseEndsIt", {}, {{0, 0}}, {0, 0}, false, PressVerdict::EndStroke},
        PressCase{"AFreeEndpointIsNoStart", {}, {}, {0, 2}, true, PressVerdict::Ignore},
        PressCase{
            "ATapOnAPathsNumberRemovesIt", {kThree}, {}, {0, 0}, true, PressVerdict::RemovePaths},
        PressCase{
            "ATapOnAPathsMiddleRemovesIt", {kThree}, {}, {0, 1}, true, PressVerdict::RemovePaths},
        PressCase{
            "ATapOnAPathsEndpointRemovesIt", {kThree}, {}, {0, 2}, true, PressVerdict::RemovePaths},
        PressCase{"ASecondFingerStartsNothing", {}, {{0, 0}}, {1, 0}, true, PressVerdict::Ignore},
        PressCase{"NothingWhileAHintIsDrawn", {}, {}, {0, 0}, true, PressVerdict::Ignore, true},
        PressCase{"NothingOnACompleteLevel",
                  {kThree, {{1, 0}, {2, 0}, {2, 1}, {1, 1}}},
                  {},
                  {0, 1},
                  true,
                  PressVerdict::Ignore}),
    [](const auto& c) { return std::string(c.param.name); });

// Length and last cell both have to fit. The 4 has two trails of four cells here: the one ending
// on the endpoint 1-1 is finished, the one ending on 2-2 is thrown away. An empty trail gives a
// verdict of its own.
TEST(ReleaseRules, APathIsTheNumbersLengthEndingOnAnEndpoint) {
    const Board board = MakeBoard(kThreeAndFour, kC);
    struct Case {
        Cells trail;
        ReleaseVerdict verdict;
    };
    const Case cases[] = {
        {{}, ReleaseVerdict::Nothing},
        {{{0, 0}}, ReleaseVerdict::ThrowAway},
        {{{0, 0}, {0, 1}}, ReleaseVerdict::ThrowAway},
        {kThree, ReleaseVerdict::Finish},
        {{{1, 0}, {2, 0}, {2, 1}, {2, 2}}, ReleaseVerdict::ThrowAway},  // ends on an empty cell
        {{{1, 0}, {2, 0}, {2, 1}, {1, 1}}, ReleaseVerdict::Finish},
    };
    for (const Case& c : cases) {
        const Trail trail = MakeTrail(board, c.trail);
        EXPECT_EQ(JudgeRelease(trail, trail.number), c.verdict) << c.trail.size() << " cells";
    }
}

TEST(BoardCounts, ComeFromThePathsOnTheField) {
    Board board = MakeBoard(kGreedy, kG, {{{0, 0}, {1, 0}}, {{2, 0}, {1, 0}}});
    EXPECT_EQ(board.EndsAt({1, 0}), 2);
    EXPECT_TRUE(IsFullEndpoint(board, {1, 0}));
    // Counts are indexed row by row: cell 1-0 on a field five wide is 1 * 5 + 0 = 5.
    EXPECT_EQ(board.EndCounts()[5], 2);
    // Only the path list is changed, and the counts must follow without a further call. The pair
    // count stays at 4, because it comes from the numbers on the field.
    board.paths.erase(board.paths.begin());
    EXPECT_EQ(board.EndsAt({1, 0}), 1);
    EXPECT_FALSE(IsFullEndpoint(board, {1, 0}));
    EXPECT_EQ(board.PairCount(), 4);
    EXPECT_FALSE(board.Complete());

    Board bridges = MakeBoard(kBridges, kB, {kFourAcross, {{1, 2}, {2, 2}, {3, 2}}});
    EXPECT_EQ(bridges.Crossings({2, 2}, BridgeWay::AlongRow), 1);
    EXPECT_EQ(bridges.Crossings({2, 2}, BridgeWay::AlongColumn), 1);
    // Both paths cover the bridge, so the later one in the list, index 1, is the answer.
    EXPECT_EQ(bridges.LastPathThrough({2, 2}), 1u);
    EXPECT_TRUE(bridges.Links({2, 1}, {2, 2}));
    EXPECT_FALSE(bridges.Links({2, 2}, {2, 1})) << "a link belongs to the earlier cell";
    EXPECT_FALSE(bridges.Links({2, 1}, {3, 1}));
    EXPECT_EQ(WayOver(*bridges.paths[0], {2, 2}), BridgeWay::AlongRow);
    EXPECT_EQ(WayOver(*bridges.paths[1], {2, 2}), BridgeWay::AlongColumn);
    // A cell that the path does not touch has no way over it: 2-1 belongs to the 4's path alone.
    EXPECT_EQ(WayOver(*bridges.paths[1], {2, 1}), BridgeWay::None);
    EXPECT_TRUE(bridges.Complete());
}

// A solution of kGreedy: both 2s into 1-0's endpoint... and the others.
Solution GreedySolution() {
    Solution solution;
    for (const Cells& cells : std::vector<Cells>{
             {{0, 0}, {1, 0}}, {{1, 1}, {2, 1}}, {{2, 0}, {1, 0}}, {{4, 2}, {4, 3}, {4, 4}}}) {
        solution.Paths.push_back(MakePath(cells, 0));
    }
    return solution;
}

struct HintCase {
    const char* name;
    std::vector<Cells> paths;
    std::int32_t fit;
    Cells removals;  // start cells
    Cells hint;      // empty: none
};

void PrintTo(const HintCase& c, std::ostream* out) {
    *out << c.name;
}

class HintPlans : public ::testing::TestWithParam<HintCase> {};

TEST_P(HintPlans, RemoveWhatDoesNotFitAndDrawOneRightPath) {
    const HintCase& c = GetParam();
    const Board board = MakeBoard(kGreedy, kG, c.paths);
    Solution best = GreedySolution();
    // The case supplies how many of the drawn paths the solution shares, as GreedySolution does
    // not count them.
    best.FitPaths = c.fit;
    const HintPlan plan = PlanHint(board, best);
    EXPECT_EQ(plan.removals, c.removals);
    if (c.hint.empty()) {
        EXPECT_FALSE(plan.hint);
    } else {
        ASSERT_TRUE(plan.hint);
        EXPECT_TRUE(plan.hint->Equals(*MakePath(c.hint)));
    }
}

// Removals come in the order of the drawn paths, and the hint then belongs to the last number
// removed: with wrong paths from 1-1 and 4-2, the 3 at 4-2 gets its right path. In the sharing
// case 1-0 holds one path of two, so the path from 0-0 stays while the 2 at 2-0 is led there.
INSTANTIATE_TEST_SUITE_P(
    Cases, HintPlans,
    ::testing::Values(
        HintCase{"AnEmptyFieldTakesTheFirstPath", {}, 0, {}, {{0, 0}, {1, 0}}},
        HintCase{
            "RightPathsStayAndTheFirstMissingComes", {{{1, 1}, {2, 1}}}, 1, {}, {{0, 0}, {1, 0}}},
        HintCase{"ACompleteRightFieldGetsNothing",
                 {{{0, 0}, {1, 0}}, {{1, 1}, {2, 1}}, {{2, 0}, {1, 0}}, {{4, 2}, {4, 3}, {4, 4}}},
                 4,
                 {},
                 {}},
        HintCase{"AWrongPathMakesWayForItsNumbersRightOne",
                 {{{1, 1}, {1, 2}}},
                 0,
                 {{1, 1}},
                 {{1, 1}, {2, 1}}},
        HintCase{"TheLastWrongNumberIsDrawn",
                 {{{1, 1}, {1, 2}}, {{4, 2}, {3, 2}, {2, 2}}},
                 0,
                 {{1, 1}, {4, 2}},
                 {{4, 2}, {4, 3}, {4, 4}}},
        // The right path into the shared endpoint leaves it room for the hint's: it stays,
        // however often it was drawn and taken away before.
        HintCase{"ARightPathSharingAnEndpointWithRoomStays",
                 {{{0, 0}, {1, 0}}, {{2, 0}, {3, 0}}},
                 1,
                 {{2, 0}},
                 {{2, 0}, {1, 0}}}),
    [](const auto& c) { return std::string(c.param.name); });

TEST(Completion, StarsCountTheMovesBeyondTheNumbers) {
    struct Case {
        std::int32_t moves;
        std::int32_t pairs;
        std::int32_t stars;
    };
    // One move above the count of numbers still earns three stars, two above earn two, and from
    // three above it stays at one: for 3 numbers, 4, 5 and 6 moves give 3, 2 and 1.
    for (const Case& c : std::vector<Case>{
             {3, 3, 3}, {4, 3, 3}, {5, 3, 2}, {6, 3, 1}, {20, 3, 1}, {2, 3, 3}, {0, 3, 3}}) {
        EXPECT_EQ(StarsFor(c.moves, c.pairs), c.stars) << c.moves << " moves, " << c.pairs;
    }
}

TEST(Completion, ScoresTheLevelAndSaysWhatChanges) {
    // The fields are filled by position, so their order matters. Here 4 moves for 3 numbers give
    // three stars, which are stored because there are no earlier ones.
    CompletionInput input{Difficulty::Classic5, 1, 150, 4, 3, std::nullopt, 0, false};
    CompletionScore score = ScoreCompletion(input);
    EXPECT_EQ(score.stars, 3);
    EXPECT_TRUE(score.storeStars);
    EXPECT_TRUE(score.advanceDone);
    EXPECT_TRUE(score.tutorialDone);
    EXPECT_FALSE(score.masterDue);

    // Three moves over gives one star, below the earlier three, so nothing is stored. Level 50
    // still moves progress on from 49.
    input = {Difficulty::Greedy5, 50, 50, 6, 3, 3, 49, true};  // the last level, a better best
    score = ScoreCompletion(input);
    EXPECT_EQ(score.stars, 1);
    EXPECT_FALSE(score.storeStars);
    EXPECT_TRUE(score.advanceDone);
    EXPECT_FALSE(score.tutorialDone);
    EXPECT_TRUE(score.masterDue);

    // Two stars beat the earlier one and are stored, but level 3 lies behind the 10 already done.
    input = {Difficulty::Classic6, 3, 150, 5, 3, 1, 10, true};  // a replay
    score = ScoreCompletion(input);
    EXPECT_EQ(score.stars, 2);
    EXPECT_TRUE(score.storeStars);
    EXPECT_FALSE(score.advanceDone);
}

TEST(Completion, StarGoalsRiseAndKeepTheirOldKeys) {
    const auto& goals = StarGoals();
    ASSERT_EQ(goals.size(), 8u);
    for (std::size_t i = 1; i < goals.size(); ++i) {
        EXPECT_LT(goals[i - 1].total, goals[i].total);
    }
    // The key is not made from the total: the third goal is called Stars200 and stands at 250, so
    // a change of total must leave the key alone.
    EXPECT_EQ(std::string(goals[2].key), "Stars200");
    EXPECT_EQ(goals[2].total, 250);
}

}  // namespace
}  // namespace corvela::testing
