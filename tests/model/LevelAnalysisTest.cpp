#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "AnalysisRunners.h"
#include "LevelFixture.h"
#include "RandomLevels.h"
#include "ReferenceAnalysis.h"
#include "model/LevelAnalysis.h"
#include "platform/ThreadSupport.h"

namespace corvela {
namespace {

using namespace std::chrono_literals;
using testing::AnalysisRun;
using testing::Cells;
using testing::DescribeSolutions;
using testing::Runner;

// Every start number with its candidates, to compare runs at a glance.
std::vector<std::string> DescribeOptions(const PathOptionList& options) {
    std::vector<std::string> out;
    for (const StartPoint& start : options) {
        std::string text = start.LocPoint.ToString() + ":";
        for (const auto& path : start.Paths) {
            text += "[" + Cells(*path) + "]";
        }
        out.push_back(text);
    }
    return out;
}

// One long number on an open field: millions of walks, hundreds of thousands of candidates.
constexpr const char* kLongNumber =
    "23 0 0 0 0 0 0 0\n0 0 0 0 0 0 0 0\n0 0 0 0 0 0 0 0\n0 0 0 0 0 0 0 0\n"
    "0 0 0 0 0 0 0 0\n0 0 0 0 0 0 0 0\n0 0 0 0 0 0 0 0\n0 0 0 0 0 0 0 +1";

// 2s and endpoints in a checkerboard: every domino tiling of the field, about 13 million, far
// too many to list (the tests that stop it lift the memory bound, which would end it first).
constexpr const char* kCheckerboard =
    "2 +1 2 +1 2 +1 2 +1\n+1 2 +1 2 +1 2 +1 2\n2 +1 2 +1 2 +1 2 +1\n+1 2 +1 2 +1 2 +1 2\n"
    "2 +1 2 +1 2 +1 2 +1\n+1 2 +1 2 +1 2 +1 2\n2 +1 2 +1 2 +1 2 +1\n+1 2 +1 2 +1 2 +1 2";

bool LogHas(const std::vector<std::string>& log, const std::string& part) {
    return std::any_of(log.begin(), log.end(), [&](const std::string& line) {
        return line.find(part) != std::string::npos;
    });
}

class LevelAnalysisTest : public ::testing::TestWithParam<Runner> {};

TEST_P(LevelAnalysisTest, AgreesWithTheLiteralRulesOnRandomLevels) {
    std::size_t solutions = 0;
    for (const Difficulty diff : kAllDifficulties) {
        for (std::uint32_t seed = 200; seed < 240; ++seed) {
            const std::string text = testing::RandomLevelText(diff, seed);
            const auto reference = testing::ReferencePrepare(text, diff);
            AnalysisRun run(GetParam(), text, diff);
            ASSERT_TRUE(run.RunToEnd());
            SCOPED_TRACE(std::string(DifficultyName(diff)) + "\n" + text);
            ASSERT_EQ(DescribeOptions(*run.analysis->PathOptions()),
                      DescribeOptions(*reference.pathOptions));
            const auto expected = DescribeSolutions(testing::ReferenceSearch(reference));
            ASSERT_EQ(DescribeSolutions(run.analysis->Solutions()->Snapshot()), expected);
            EXPECT_EQ(run.Log(), std::vector<std::string>{"Solutions found: " +
                                                          std::to_string(expected.size())});
            solutions += expected.size();
        }
    }
    EXPECT_GT(solutions, 100u);  // the random levels must have solutions to compare
}

TEST_P(LevelAnalysisTest, StopIsHeardWhileTheCandidatesAreBuilt) {
    AnalysisRun run(GetParam(), kLongNumber, Difficulty::Classic8);
    run.analysis->RequestStop();
    ASSERT_TRUE(run.RunToEnd());
    const AnalysisStats stats = run.analysis->Stats();
    EXPECT_TRUE(stats.stopped);
    EXPECT_FALSE(stats.searched);
    EXPECT_EQ(run.analysis->Solutions()->Count(), 0u);
}

TEST_P(LevelAnalysisTest, StopEndsARunningSearch) {
    AnalysisRun run(GetParam(), kCheckerboard, Difficulty::Classic8, AnalysisLimits::Unbounded());
    const auto patience = std::chrono::steady_clock::now() + 30s;
    while (run.analysis->Solutions()->Count() == 0 && std::chrono::steady_clock::now() < patience) {
        run.Frame();
        std::this_thread::sleep_for(run.Threaded() ? 1ms : 0ms);
    }
    run.analysis->RequestStop();
    ASSERT_TRUE(run.RunToEnd());
    const AnalysisStats stats = run.analysis->Stats();
    EXPECT_TRUE(stats.stopped);
    EXPECT_TRUE(stats.search.firstSolution.has_value());
    const std::size_t atStop = run.analysis->Solutions()->Count();
    run.Frame();
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(run.analysis->Solutions()->Count(), atStop);
}

// Past a bound the level is played without hints, and the log says why.
TEST_P(LevelAnalysisTest, PastACandidateBoundTheLevelGetsNoSearch) {
    struct Case {
        const char* name;
        AnalysisLimits limits;
        const char* logged;
    };
    const Case cases[] = {
        {"walk steps", {.maxWalkSteps = 100'000}, "more than 100000 ways to try"},
        {"candidates", {.maxCandidates = 1'000}, "more than 1000 candidate paths"},
        {"the game's own bounds", {}, "No hints for this level"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AnalysisRun run(GetParam(), kLongNumber, Difficulty::Classic8, c.limits);
        ASSERT_TRUE(run.RunToEnd());
        const AnalysisStats stats = run.analysis->Stats();
        EXPECT_FALSE(stats.searched);
        EXPECT_FALSE(stats.stopped);
        EXPECT_LE(stats.candidates, c.limits.maxCandidates + 1);
        EXPECT_LE(stats.walkSteps, c.limits.maxWalkSteps + 1);
        EXPECT_EQ(run.analysis->Solutions()->Count(), 0u);
        EXPECT_TRUE(LogHas(run.Log(), c.logged)) << ::testing::PrintToString(run.Log());
    }
}

// The recorded solutions stop at their memory bound: those kept are the first ones found, in
// order, and the log says why the list ends there.
TEST_P(LevelAnalysisTest, RecordingStopsAtItsMemoryBound) {
    const std::size_t each = SolutionSearch::SolutionBytes(32);
    AnalysisRun small(GetParam(), kCheckerboard, Difficulty::Classic8,
                      {.maxSolutionBytes = 1'000 * each});
    AnalysisRun larger(GetParam(), kCheckerboard, Difficulty::Classic8,
                       {.maxSolutionBytes = 3'000 * each + each / 2});
    ASSERT_TRUE(small.RunToEnd());
    ASSERT_TRUE(larger.RunToEnd());
    EXPECT_TRUE(small.analysis->Stats().search.memoryBound);
    const auto first = DescribeSolutions(small.analysis->Solutions()->Snapshot());
    const auto more = DescribeSolutions(larger.analysis->Solutions()->Snapshot());
    ASSERT_EQ(first.size(), 1'000u);
    ASSERT_EQ(more.size(), 3'000u);
    EXPECT_TRUE(std::equal(first.begin(), first.end(), more.begin()));
    EXPECT_TRUE(LogHas(small.Log(), "ended early")) << ::testing::PrintToString(small.Log());
    EXPECT_EQ(small.Log().back(), "Solutions found: 1000");
}

// Every runner this build has: the browser's has no worker thread.
std::vector<Runner> RunnersOfThisBuild() {
    if (platform::kHasThreads) {
        return {Runner::WorkerThread, Runner::FrameSlices, Runner::TinySlices};
    }
    return {Runner::FrameSlices, Runner::TinySlices};
}

INSTANTIATE_TEST_SUITE_P(Runners, LevelAnalysisTest, ::testing::ValuesIn(RunnersOfThisBuild()),
                         testing::RunnerName);

// Leaving a level drops every reference the game held while the search still runs; the
// next level's search has a list of its own. Sanitizers watch the abandoned thread.
TEST(LevelAnalysisOnAWorker, AbandonedAnalysisLeavesTheNextLevelAlone) {
    if (!platform::kHasThreads) {
        GTEST_SKIP() << "this build has no threads";
    }
    std::weak_ptr<SolutionList> oldList;
    std::weak_ptr<LevelAnalysis> oldAnalysis;
    {
        AnalysisRun run(Runner::WorkerThread, kCheckerboard, Difficulty::Classic8,
                        AnalysisLimits::Unbounded());
        oldList = run.analysis->Solutions();
        oldAnalysis = run.analysis;
        while (run.analysis->Solutions()->Count() == 0) {
            std::this_thread::sleep_for(1ms);
        }
        run.analysis->RequestStop();
    }
    AnalysisRun next(Runner::WorkerThread,
                     "2 +1 0 0 0\n+1 0 0 0 0\n0 0 0 0 0\n0 0 0 0 +1\n0 0 0 +1 2",
                     Difficulty::Classic5);
    ASSERT_TRUE(next.RunToEnd());
    EXPECT_EQ(next.analysis->Solutions()->Count(), 4u);

    // The old thread lets go of its level once it has noticed the stop. The analysis reads as
    // gone before its destructor has let go of the list, so wait for both.
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while ((!oldAnalysis.expired() || !oldList.expired()) &&
           std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_TRUE(oldAnalysis.expired());
    EXPECT_TRUE(oldList.expired());
}

TEST(LevelAnalysisOnAWorker, MainThreadMayReorderWhileTheSearchAppends) {
    if (!platform::kHasThreads) {
        GTEST_SKIP() << "this build has no threads";
    }
    AnalysisRun run(Runner::WorkerThread, kCheckerboard, Difficulty::Classic8,
                    {.maxSolutionBytes = std::size_t{16} << 20});
    for (int round = 0; round < 50; ++round) {
        run.analysis->Solutions()->WithLock([](SolutionRecords& list) {
            list.StableSortDescending(
                [](const SolutionRecords& records, std::size_t solution) {
                    return records.Choice(solution, 0) % 3;
                },
                2);
        });
        std::this_thread::sleep_for(1ms);
    }
    run.analysis->RequestStop();
    ASSERT_TRUE(run.RunToEnd());
    EXPECT_GT(run.analysis->Solutions()->Count(), 0u);
}

}  // namespace
}  // namespace corvela
