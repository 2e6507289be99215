/*
 * Runs the game's search to its end on prepared levels and checks which solutions it records, in
 * which order, and what it logs. SearchToTheEnd gathers the solutions, log lines and statistics of
 * one run, and the tests compare the solutions as texts that list each path's cells after its
 * start. Small hand-made levels cover independent numbers, greedy endpoints, bridges and copying;
 * random levels are then held against ReferenceSearch.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "LevelFixture.h"
#include "RandomLevels.h"
#include "ReferenceAnalysis.h"
#include "model/SolutionSearch.h"

namespace corvela {
namespace {

using testing::Cells;
using testing::DescribeSolutions;
using testing::Prepare;
using testing::PreparedLevel;
using testing::ReferenceSearch;

struct Finished {
    std::vector<std::shared_ptr<Solution>> solutions;
    std::vector<std::string> log;
    SearchStats stats;
};

Finished SearchToTheEnd(const PreparedLevel& level) {
    auto solutions = std::make_shared<SolutionList>();
    auto lines = std::make_shared<std::vector<std::string>>();
    SolutionSearch search(level.field, level.pathOptions, solutions,
                          [lines](const std::string& line) { lines->push_back(line); });
    // Called directly, so the solutions and log lines are read only after the search has returned.
    search.CalculateSolutionsThread();
    return {solutions->Snapshot(), *lines, search.Stats()};
}

TEST(SolutionSearchTest, IndependentNumbersMultiplyInSearchOrder) {
    const auto level =
        Prepare("2 +1 0 0 0\n+1 0 0 0 0\n0 0 0 0 0\n0 0 0 0 +1\n0 0 0 +1 2", Difficulty::Classic5);
    const Finished result = SearchToTheEnd(level);
    // Each 2 has two endpoints beside it, which gives 2 * 2 = 4 solutions. The later number
    // changes fastest: both ends of the 2 at 4-4 come up before the 2 at 0-0 moves from 1-0 to
    // 0-1.
    EXPECT_EQ(DescribeSolutions(result.solutions),
              (std::vector<std::string>{"[1-0][3-4]", "[1-0][4-3]", "[0-1][3-4]", "[0-1][4-3]"}));
    EXPECT_EQ(result.log, (std::vector<std::string>{"Solutions found: 4"}));
}

TEST(SolutionSearchTest, OneNumberGivesOneSolutionPerCandidate) {
    const auto level =
        Prepare("3 0 0 0 0\n0 +1 0 0 0\n0 0 0 0 0\n0 0 0 0 0\n0 0 0 0 0", Difficulty::Classic5);
    const Finished result = SearchToTheEnd(level);
    EXPECT_EQ(DescribeSolutions(result.solutions),
              (std::vector<std::string>{"[1-0 1-1]", "[0-1 1-1]"}));
}

TEST(SolutionSearchTest, NoNumbersNoSolutions) {
    const auto level =
        Prepare("0 0 0 0 0\n0 +1 0 0 0\n0 0 0 0 0\n0 0 0 0 0\n0 0 0 0 0", Difficulty::Classic5);
    const Finished result = SearchToTheEnd(level);
    EXPECT_TRUE(result.solutions.empty());
    EXPECT_EQ(result.log, (std::vector<std::string>{"Solutions found: 0"}));
}

TEST(SolutionSearchTest, GreedyEndpointTakesAsManyPathsAsItsNumber) {
    // Three 2s next to the endpoint for two; the one at 1-3 also reaches the endpoint at 1-4.
    const auto level =
        Prepare("0 0 2 0 0\n0 2 +2 2 +1\n0 0 0 0 0\n0 0 0 0 0\n0 0 0 0 0", Difficulty::Greedy5);
    const Finished result = SearchToTheEnd(level);
    // The 2s at 0-2 and 1-1 reach only 1-2 and fill its two places, so the one at 1-3 has to go to
    // 1-4.
    ASSERT_EQ(result.solutions.size(), 1u);
    EXPECT_EQ(DescribeSolutions(result.solutions), (std::vector<std::string>{"[1-2][1-2][1-4]"}));
}

TEST(SolutionSearchTest, PathsMayCrossOnABridgeOnlyInBridgesLevels) {
    // A 5 across row 2 and a 4 down column 2 meet on the bridge; nothing else fits.
    const char* text = "0 0 4 0 0\n0 0 0 0 0\n5 0 bh 0 +1\n0 0 +1 0 0\n0 0 0 0 0";
    const Finished bridges = SearchToTheEnd(Prepare(text, Difficulty::Bridges5));
    bool crossing = false;
    for (const std::string& s : DescribeSolutions(bridges.solutions)) {
        // Either order of the two paths will do, as this test is about the crossing and not about
        // which number is placed first.
        crossing |= s == "[1-2 2-2 3-2][2-1 2-2 2-3 2-4]" || s == "[2-1 2-2 2-3 2-4][1-2 2-2 3-2]";
    }
    EXPECT_TRUE(crossing);

    for (const auto& s :
         DescribeSolutions(SearchToTheEnd(Prepare(text, Difficulty::Classic5)).solutions)) {
        // Both searches give the same position when 2-2 occurs once, and also when it does not
        // occur at all.
        EXPECT_EQ(s.find("2-2"), s.rfind("2-2")) << s;  // no cell used twice
    }
}

TEST(SolutionSearchTest, RecordedPathsAreCopiesWithoutEndValue) {
    const auto level =
        Prepare("3 0 0 0 0\n0 +1 0 0 0\n0 0 0 0 0\n0 0 0 0 2\n0 0 0 0 +1", Difficulty::Classic5);
    const Finished result = SearchToTheEnd(level);
    ASSERT_FALSE(result.solutions.empty());
    const Solution& first = *result.solutions.front();
    ASSERT_EQ(first.Paths.size(), level.pathOptions->size());
    EXPECT_EQ(first.FitPaths, 0);
    for (std::size_t i = 0; i < first.Paths.size(); ++i) {
        const Path& copy = *first.Paths[i];
        // The two numbers lie too far apart to disturb each other, so the first solution takes the
        // first candidate of each, and solution and candidates can be compared index by index.
        const Path& candidate = *(*level.pathOptions)[i].Paths.front();
        EXPECT_EQ(copy.EndValue, 0);
        EXPECT_EQ(candidate.EndValue, 2);
        EXPECT_TRUE(copy.Equals(candidate));
        EXPECT_NE(&copy, &candidate);
        // The list of points must be a separate copy too, so that changing a recorded path leaves
        // the candidate alone.
        EXPECT_NE(copy.midPoints.data(), candidate.midPoints.data());
    }
}

TEST(SolutionSearchTest, AgreesWithTheLiteralSearchOnRandomLevels) {
    std::size_t total = 0;
    for (const Difficulty diff : kAllDifficulties) {
        for (std::uint32_t seed = 100; seed < 160; ++seed) {
            const std::string text = testing::RandomLevelText(diff, seed);
            const auto level = Prepare(text, diff);
            // Both searches start from the same prepared level, so a difference points to the
            // search and not to the listing of candidates. The lists must agree in order as well,
            // and a failure prints the level's text.
            const auto expected = DescribeSolutions(ReferenceSearch(level));
            const Finished result = SearchToTheEnd(level);
            ASSERT_EQ(DescribeSolutions(result.solutions), expected) << DifficultyName(diff) << "\n"
                                                                     << text;
            total += expected.size();
        }
    }
    EXPECT_GT(total, 100u);  // the random levels must have solutions to compare
}

}  // namespace
}  // namespace corvela
