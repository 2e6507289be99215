#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "LevelFixture.h"
#include "RandomLevels.h"
#include "model/SolutionSearch.h"

namespace corvela {
namespace {

using namespace std::chrono_literals;
using testing::Cells;
using testing::Prepare;
using testing::PreparedLevel;

// Generous: only a search that ignores its stop request or never ends comes near it.
constexpr auto kPatience = 30s;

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
    search.CalculateSolutionsThread();
    return {solutions->Snapshot(), *lines, search.Stats()};
}

// Every solution as the cells of its paths, to compare orders at a glance.
std::vector<std::string> Describe(const std::vector<std::shared_ptr<Solution>>& solutions) {
    std::vector<std::string> out;
    for (const auto& solution : solutions) {
        std::string text;
        for (const auto& path : solution->Paths) {
            text += "[" + Cells(*path) + "]";
        }
        out.push_back(text);
    }
    return out;
}

TEST(SolutionSearchTest, IndependentNumbersMultiplyInSearchOrder) {
    const auto level =
        Prepare("2 +1 0 0 0\n+1 0 0 0 0\n0 0 0 0 0\n0 0 0 0 +1\n0 0 0 +1 2", Difficulty::Classic5);
    const Finished result = SearchToTheEnd(level);
    EXPECT_EQ(Describe(result.solutions),
              (std::vector<std::string>{"[1-0][3-4]", "[1-0][4-3]", "[0-1][3-4]", "[0-1][4-3]"}));
    EXPECT_EQ(result.log, (std::vector<std::string>{"4"}));
}

TEST(SolutionSearchTest, OneNumberGivesOneSolutionPerCandidate) {
    const auto level =
        Prepare("3 0 0 0 0\n0 +1 0 0 0\n0 0 0 0 0\n0 0 0 0 0\n0 0 0 0 0", Difficulty::Classic5);
    const Finished result = SearchToTheEnd(level);
    EXPECT_EQ(Describe(result.solutions), (std::vector<std::string>{"[1-0 1-1]", "[0-1 1-1]"}));
}

TEST(SolutionSearchTest, NoNumbersNoSolutions) {
    const auto level =
        Prepare("0 0 0 0 0\n0 +1 0 0 0\n0 0 0 0 0\n0 0 0 0 0\n0 0 0 0 0", Difficulty::Classic5);
    const Finished result = SearchToTheEnd(level);
    EXPECT_TRUE(result.solutions.empty());
    EXPECT_EQ(result.log, (std::vector<std::string>{"0"}));
}

TEST(SolutionSearchTest, GreedyEndpointTakesAsManyPathsAsItsNumber) {
    // Three 2s next to the endpoint for two; the one at 1-3 also reaches the endpoint at 1-4.
    const auto level =
        Prepare("0 0 2 0 0\n0 2 +2 2 +1\n0 0 0 0 0\n0 0 0 0 0\n0 0 0 0 0", Difficulty::Greedy5);
    const Finished result = SearchToTheEnd(level);
    ASSERT_EQ(result.solutions.size(), 1u);
    EXPECT_EQ(Describe(result.solutions), (std::vector<std::string>{"[1-2][1-2][1-4]"}));
}

TEST(SolutionSearchTest, PathsMayCrossOnABridgeOnlyInBridgesLevels) {
    // A 5 across row 2 and a 4 down column 2 meet on the bridge; nothing else fits.
    const char* text = "0 0 4 0 0\n0 0 0 0 0\n5 0 bh 0 +1\n0 0 +1 0 0\n0 0 0 0 0";
    const Finished bridges = SearchToTheEnd(Prepare(text, Difficulty::Bridges5));
    bool crossing = false;
    for (const std::string& s : Describe(bridges.solutions)) {
        crossing |= s == "[1-2 2-2 3-2][2-1 2-2 2-3 2-4]" || s == "[2-1 2-2 2-3 2-4][1-2 2-2 3-2]";
    }
    EXPECT_TRUE(crossing);

    for (const auto& s : Describe(SearchToTheEnd(Prepare(text, Difficulty::Classic5)).solutions)) {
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
        const Path& candidate = *(*level.pathOptions)[i].Paths.front();
        EXPECT_EQ(copy.EndValue, 0);
        EXPECT_EQ(candidate.EndValue, 2);
        EXPECT_TRUE(copy.Equals(candidate));
        EXPECT_NE(&copy, &candidate);
        EXPECT_NE(copy.midPoints.data(), candidate.midPoints.data());
    }
}

TEST(SolutionSearchTest, DuplicatesAreNotRecordedTwice) {
    SolutionList list;
    auto path = std::make_shared<const Path>(Path(2));
    auto a = std::make_shared<Solution>();
    a->Paths = {path};
    auto b = std::make_shared<Solution>();
    b->Paths = {std::make_shared<const Path>(*path)};
    b->FitPaths = 1;
    EXPECT_TRUE(list.AddUnlessPresent(a));
    EXPECT_FALSE(list.AddUnlessPresent(b));
    EXPECT_EQ(list.Count(), 1u);
}

// What the search must find, written the slow, literal way: Solution::FitSolution with the
// partial solution's own endpoint counts, and the written contains-test before each append.
std::vector<std::shared_ptr<Solution>> ReferenceSearch(const PreparedLevel& level) {
    const PathOptionList& options = *level.pathOptions;
    std::vector<std::shared_ptr<Solution>> found;
    std::vector<std::shared_ptr<const Path>> partial;
    std::vector<std::int32_t> used(level.field->CellCount(), 0);
    const UsedCountSource usedCount = [&](const Point& p) { return used[level.field->IndexOf(p)]; };
    auto endOf = [&](const Path& p) -> std::int32_t& {
        return used[level.field->IndexOf(p.midPoints.back())];
    };
    std::function<void(std::size_t)> place = [&](std::size_t j) {
        for (const auto& q : options[j].Paths) {
            if (!Solution::FitSolution(partial, *q, *level.field, usedCount)) {
                continue;
            }
            partial.push_back(q);
            ++endOf(*q);
            if (partial.size() == options.size()) {
                auto solution = std::make_shared<Solution>();
                solution->Paths = partial;
                bool present = false;
                for (const auto& s : found) {
                    present |= s->Equals(*solution);
                }
                if (!present) {
                    found.push_back(solution);
                }
            } else {
                place(j + 1);
            }
            --endOf(*q);
            partial.pop_back();
        }
    };
    if (!options.empty()) {
        place(0);
    }
    return found;
}

TEST(SolutionSearchTest, AgreesWithTheLiteralSearchOnRandomLevels) {
    std::size_t total = 0;
    for (const Difficulty diff : kAllDifficulties) {
        for (std::uint32_t seed = 100; seed < 160; ++seed) {
            const std::string text = testing::RandomLevelText(diff, seed);
            const auto level = Prepare(text, diff);
            const auto expected = Describe(ReferenceSearch(level));
            const Finished result = SearchToTheEnd(level);
            ASSERT_EQ(Describe(result.solutions), expected) << DifficultyName(diff) << "\n" << text;
            total += expected.size();
        }
    }
    EXPECT_GT(total, 100u);  // the random levels must have solutions to compare
}

// 8x8, four 8s in the corners and endpoints everywhere: far too many solutions to list.
constexpr const char* kEndless =
    "8 0 0 0 0 0 0 8\n0 +1 0 +1 0 +1 0 0\n0 0 0 0 0 0 +1 0\n0 +1 0 0 +1 0 0 0\n"
    "0 0 0 +1 0 0 +1 0\n0 +1 0 0 0 +1 0 0\n0 0 +1 0 0 0 0 +1\n8 0 0 0 +1 0 0 8";

TEST(SolutionSearchTest, StopRequestEndsARunningSearch) {
    const auto level = Prepare(kEndless, Difficulty::Bridges8);
    auto solutions = std::make_shared<SolutionList>();
    auto search = SolutionSearch::Start(level.field, level.pathOptions, solutions, nullptr);
    while (solutions->Count() == 0) {
        std::this_thread::sleep_for(1ms);
    }
    search->RequestStop();
    ASSERT_TRUE(search->WaitUntilFinished(kPatience));
    const SearchStats stats = search->Stats();
    EXPECT_TRUE(stats.stopped);
    EXPECT_TRUE(stats.firstSolution.has_value());
    const std::size_t atStop = solutions->Count();
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(solutions->Count(), atStop);
}

// Leaving a level drops every reference the game held while the search still runs; the
// next level's search has a list of its own. Sanitizers watch the abandoned thread.
TEST(SolutionSearchTest, AbandonedSearchLeavesTheNextLevelAlone) {
    std::weak_ptr<SolutionList> oldList;
    std::weak_ptr<SolutionSearch> oldSearch;
    {
        auto level = Prepare(kEndless, Difficulty::Bridges8);
        auto solutions = std::make_shared<SolutionList>();
        oldList = solutions;
        auto search = SolutionSearch::Start(level.field, level.pathOptions, solutions, nullptr);
        oldSearch = search;
        while (solutions->Count() == 0) {
            std::this_thread::sleep_for(1ms);
        }
        search->RequestStop();
    }
    const auto next =
        Prepare("2 +1 0 0 0\n+1 0 0 0 0\n0 0 0 0 0\n0 0 0 0 +1\n0 0 0 +1 2", Difficulty::Classic5);
    auto solutions = std::make_shared<SolutionList>();
    auto search = SolutionSearch::Start(next.field, next.pathOptions, solutions, nullptr);
    ASSERT_TRUE(search->WaitUntilFinished(kPatience));
    EXPECT_EQ(solutions->Count(), 4u);

    // The old thread lets go of its level once it has noticed the stop.
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!oldSearch.expired() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_TRUE(oldSearch.expired());
    EXPECT_TRUE(oldList.expired());
}

TEST(SolutionSearchTest, MainThreadMayReorderWhileTheSearchAppends) {
    const auto level = Prepare(kEndless, Difficulty::Bridges8);
    auto solutions = std::make_shared<SolutionList>();
    auto search = SolutionSearch::Start(level.field, level.pathOptions, solutions, nullptr);
    for (int round = 0; round < 50; ++round) {
        solutions->WithLock([](std::span<std::shared_ptr<Solution>> list) {
            for (auto& s : list) {
                s->FitPaths = static_cast<std::int32_t>(s->Paths.size() % 3);
            }
            std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
                return a->FitPaths > b->FitPaths;
            });
        });
        std::this_thread::sleep_for(1ms);
    }
    search->RequestStop();
    ASSERT_TRUE(search->WaitUntilFinished(kPatience));
    EXPECT_GT(solutions->Count(), 0u);
}

}  // namespace
}  // namespace corvela
