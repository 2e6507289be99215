/*
 * Compares the generator's bounded search with the game's own solution search on small levels. A
 * level text is parsed and its path options filled once, and both searches then run on that shared
 * data. Without an effective limit the two must agree on the solutions, while the bounded search's
 * work counts must be at least the game's; with a limit it must stop there and say so.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <variant>

#include "BoundedSearch.h"
#include "model/LevelReader.h"
#include "model/SolutionSearch.h"

namespace corvela::generator {
namespace {

struct Prepared {
    std::shared_ptr<const Field> field;
    std::shared_ptr<const PathOptionList> options;
};

Prepared Prepare(const std::string& text, Difficulty diff) {
    LevelReadResult read = ReadLevel(text, diff, "test");
    if (!std::holds_alternative<Level>(read)) {
        // The failure is recorded, and an empty field and option list are returned so that the
        // caller has no null pointer to follow.
        ADD_FAILURE() << std::get<LevelError>(read).ToString();
        return {std::make_shared<const Field>(diff), std::make_shared<const PathOptionList>()};
    }
    Level level = std::get<Level>(std::move(read));
    auto options = std::make_shared<PathOptionList>(std::move(level.PathOptions));
    // The options are filled while the field is still in `level`; the next line moves it away.
    // From there on both are shared as const, so neither search can change the other's input.
    FillPathOptions(level.field, *options);
    return {std::make_shared<const Field>(std::move(level.field)), std::move(options)};
}

struct SearchCase {
    const char* name;
    Difficulty diff;
    const char* text;
};

void PrintTo(const SearchCase& c, std::ostream* out) {
    *out << c.name;
}

class BoundedSearchTest : public ::testing::TestWithParam<SearchCase> {};

// Unbounded, it must find the game's solutions exactly, and its counts must bound the game's
// work: the generator's limits are only sound then.
TEST_P(BoundedSearchTest, UnboundedCountsAreTheGames) {
    const Prepared level = Prepare(GetParam().text, GetParam().diff);
    auto solutions = std::make_shared<SolutionList>();
    SolutionSearch game(level.field, level.options, solutions, nullptr);
    game.CalculateSolutionsThread();

    // The limits are 1000 solutions and a million candidates, far more than these levels need,
    // which cutShort being false confirms.
    const BoundedSearchResult ours = SearchBounded(*level.field, *level.options, 1000, 1000000);
    EXPECT_FALSE(ours.cutShort);
    EXPECT_EQ(ours.solutions, solutions->Count());
    // The game's search cuts off dead branches the plain walk enters, so it never does more.
    EXPECT_LE(game.Stats().candidatesTried, ours.candidatesTried);
    EXPECT_LE(game.Stats().pathsPlaced, ours.pathsPlaced);
    // Stops the test on a mismatch, because the loops below index both lists with the same
    // numbers.
    ASSERT_EQ(ours.found.size(), solutions->Count());
    const auto gameSolutions = solutions->Snapshot();
    // A found solution holds, for each start point, an index into that point's Paths. The lists
    // are compared position by position, so the order of the solutions has to match as well.
    for (std::size_t s = 0; s < ours.found.size(); ++s) {
        for (std::size_t i = 0; i < level.options->size(); ++i) {
            EXPECT_TRUE(
                (*level.options)[i].Paths[ours.found[s][i]]->Equals(*gameSolutions[s]->Paths[i]))
                << "solution " << s << ", start point " << i;
        }
    }
}

TEST_P(BoundedSearchTest, GivesUpAtItsBudget) {
    const Prepared level = Prepare(GetParam().text, GetParam().diff);
    const BoundedSearchResult full = SearchBounded(*level.field, *level.options, 1000, 1000000);
    // Makes sure that a budget of one less still leaves several candidates to try.
    ASSERT_GT(full.candidatesTried, 2u);
    const BoundedSearchResult cut =
        SearchBounded(*level.field, *level.options, 1000, full.candidatesTried - 1);
    EXPECT_TRUE(cut.cutShort);
    // The budget is used up exactly: if the full walk tries 10 candidates, a budget of 9 stops
    // after 9, not earlier.
    EXPECT_EQ(cut.candidatesTried, full.candidatesTried - 1);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, BoundedSearchTest,
    ::testing::Values(SearchCase{"ClassicWithFourSolutions", Difficulty::Classic5,
                                 "2 +1 0 0 0\n+1 0 0 0 0\n0 0 0 0 0\n0 0 0 0 +1\n0 0 0 +1 2\n"},
                      SearchCase{"ClassicWithPruning", Difficulty::Classic5,
                                 "0 0 4 +1 0\n0 0 0 2 0\n4 0 0 +1 0\n0 2 +1 0 0\n0 +1 0 0 0\n"},
                      SearchCase{"BridgeCrossedBothWays", Difficulty::Bridges5,
                                 "0 0 4 +1 0\n0 0 0 2 0\n4 0 bh +1 0\n0 2 +1 0 0\n0 +1 0 0 0\n"},
                      SearchCase{"SharedEndpointWithRoomForTwo", Difficulty::Greedy5,
                                 "0 3 0 3 0\n0 0 +2 0 0\n0 0 0 0 0\n0 4 +1 0 0\n0 0 0 0 0\n"}),
    [](const ::testing::TestParamInfo<SearchCase>& param) {
        return std::string(param.param.name);
    });

// Each of the two starts with number 2 has two neighbouring endpoints, so the level has 2 x 2 = 4
// solutions. A limit of 2 therefore ends the walk with solutions left, and cutShort reports it.
TEST(BoundedSearchStopTest, StopsAtTheSecondSolution) {
    const Prepared level = Prepare("2 +1 0 0 0\n+1 0 0 0 0\n0 0 0 0 0\n0 0 0 0 +1\n0 0 0 +1 2\n",
                                   Difficulty::Classic5);
    const BoundedSearchResult result = SearchBounded(*level.field, *level.options, 2, 1000000);
    EXPECT_EQ(result.solutions, 2u);
    EXPECT_EQ(result.found.size(), 2u);
    EXPECT_TRUE(result.cutShort);
}

}  // namespace
}  // namespace corvela::generator
