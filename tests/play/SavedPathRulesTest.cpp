/*
 * Reads the text of a saved game against a small level and checks whether the paths in it may
 * stand together on one field. ReadLevel first turns the level text into a field, then
 * ReadSavedGame reads the paths against that field. Its result holds either the saved game or a
 * text that tells the problem. A case with an empty problem expects the game, and any other case
 * expects its words somewhere in that text.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "model/LevelReader.h"
#include "play/SavedGameFormat.h"

namespace corvela {
namespace {

// Paths that are each well formed, put together as no player could have drawn them.
struct Together {
    // Becomes part of the test's name, so it must be unique and hold just letters, digits and
    // underscores.
    const char* name;
    Difficulty diff;
    const char* level;
    // One path a line, its cells written row-column from the number to the endpoint:
    // "3,2,0-0,0-1,0-2" starts with the 3 of its number and lists three cells.
    const char* save;
    const char* problem;  // empty: the paths may stand together
};

// GoogleTest finds this by the argument's namespace, so it must stay beside Together; failures
// then show the case's name.
void PrintTo(const Together& c, std::ostream* out) {
    *out << c.name;
}

constexpr const char* kCrossing = "0 3 0 0 0\n3 0 +1 0 0\n0 +1 0 0 0\n0 0 0 0 0\n0 0 0 0 0";
// The 2 at 4-4 and its endpoint at 3-4 stay undrawn in the cases below, so "SeparatePaths" also
// shows that a save may leave numbers open.
constexpr const char* kClassic = "3 0 +1 0 0\n4 +1 0 0 0\n0 0 0 0 0\n0 0 0 0 +1\n0 0 0 0 2";
// The bridge at 2-2 lies where the straight ways 0-2 to 4-2 and 2-0 to 2-4 cross.
constexpr const char* kBridge = "0 0 5 0 0\n0 0 0 0 0\n5 0 bh 0 +1\n0 0 0 0 0\n0 0 +1 0 0";
// Three 2s surround the +2 at 1-2, so two of them fill it and a third is one too many.
constexpr const char* kGreedy = "0 0 2 0 0\n0 2 +2 2 +1\n0 0 0 0 0\n0 0 0 0 0\n0 0 0 0 0";

class PathsTogether : public ::testing::TestWithParam<Together> {};

TEST_P(PathsTogether, FollowTheDrawingRules) {
    const Together& c = GetParam();
    LevelReadResult read = ReadLevel(c.level, c.diff, "test");
    // The streamed text is evaluated just when the assertion fails, so std::get does not throw on
    // a level that was read.
    ASSERT_TRUE(std::holds_alternative<Level>(read)) << std::get<LevelError>(read).ToString();
    const Field& field = std::get<Level>(read).field;
    SavedGameTexts texts;
    texts.save = c.save;
    texts.moveCount = 2;
    if (field.IsGreedyMode()) {
        // A zero for each cell with commas between: 25 cells give 49 characters, where the odd
        // positions 1 to 47 become commas.
        texts.inputUsed = std::string(field.CellCount() * 2 - 1, '0');
        for (std::size_t i = 1; i < texts.inputUsed->size(); i += 2) {
            (*texts.inputUsed)[i] = ',';
        }
    }
    const auto result = ReadSavedGame(texts, field);
    if (std::string(c.problem).empty()) {
        EXPECT_TRUE(std::holds_alternative<SavedGame>(result)) << std::get<std::string>(result);
    } else {
        ASSERT_TRUE(std::holds_alternative<std::string>(result));
        EXPECT_NE(std::get<std::string>(result).find(c.problem), std::string::npos)
            << std::get<std::string>(result);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PathsTogether,
    ::testing::Values(Together{"SeparatePaths", Difficulty::Classic5, kClassic,
                               "3,2,0-0,0-1,0-2\n4,2,1-0,2-0,2-1,1-1", ""},
                      Together{"SharedCell", Difficulty::Classic5, kCrossing,
                               "3,2,1-0,1-1,1-2\n3,2,0-1,1-1,2-1", "two paths share the cell 1-1"},
                      Together{"ThroughANumber", Difficulty::Classic5, kClassic,
                               "4,2,1-0,0-0,0-1,0-2", "runs through the number or endpoint at 0-0"},
                      Together{"ThroughAnEndpoint", Difficulty::Classic5, kClassic,
                               "4,2,1-0,1-1,0-1,0-2", "runs through the number or endpoint at 1-1"},
                      Together{"CrowdedEndpoint", Difficulty::Classic5, kClassic,
                               "3,2,0-0,0-1,1-1\n4,2,1-0,2-0,2-1,1-1",
                               "endpoint at 1-1 takes 1 path"},
                      Together{"BridgeCrossedEachWayOnce", Difficulty::Bridges5, kBridge,
                               "5,2,0-2,1-2,2-2,3-2,4-2\n5,2,2-0,2-1,2-2,2-3,2-4", ""},
                      Together{"TurnOnABridge", Difficulty::Bridges5, kBridge,
                               "5,2,2-0,2-1,2-2,3-2,4-2", "turns on the bridge at 2-2"},
                      Together{"GreedyBridgeTakenTwice", Difficulty::Greedy5, kBridge,
                               "5,1,0-2,1-2,2-2,3-2,4-2\n5,1,2-0,2-1,2-2,2-3,2-4",
                               "two paths share the bridge at 2-2"},
                      Together{"GreedyEndpointTakesItsNumber", Difficulty::Greedy5, kGreedy,
                               "2,2,0-2,1-2\n2,2,1-1,1-2", ""},
                      Together{"GreedyEndpointBeyondItsNumber", Difficulty::Greedy5, kGreedy,
                               "2,2,0-2,1-2\n2,2,1-1,1-2\n2,2,1-3,1-2",
                               "endpoint at 1-2 takes 2 paths"}),
    [](const ::testing::TestParamInfo<Together>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace corvela
