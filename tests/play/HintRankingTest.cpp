/*
 * Checks how a finished search's solutions are scored against drawn paths and sorted by that
 * score, best first, with ties left in search order. The fixture opens a level, runs its search to
 * the end and hands out a snapshot. One test pins down the pointer identity that scoring rests on;
 * the other ranks a copied list, then the game's own records, and expects both to agree.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "PlayTestSupport.h"
#include "play/HintRanking.h"

namespace corvela::testing {
namespace {

using ::testing::ElementsAreArray;

class HintRanking : public PlayScreenTest {
  protected:
    // hint-choices: twelve solutions of three 3s (see HintTest.cpp).
    std::vector<std::shared_ptr<Solution>> SearchedSolutions() {
        OpenFile("hint-choices", Difficulty::Classic5);
        FinishSearch();
        return Game::Solutions->Snapshot();
    }

    // Needs at least one cell, since front() on an empty vector is undefined. The first cell
    // becomes the start and the rest, endpoint included, the midPoints: b2 gives 3-3, then 4-3 and
    // 4-4.
    static std::shared_ptr<const Path> PathOf(std::vector<Point> cells) {
        auto path = std::make_shared<Path>(static_cast<std::int32_t>(cells.size()));
        path->startPoint = cells.front();
        path->midPoints.assign(cells.begin() + 1, cells.end());
        return path;
    }
};

// Scoring compares pointers, which is only sound while a search keeps one object per path.
TEST_F(HintRanking, EqualPathsOfOneSearchAreOneObject) {
    const auto solutions = SearchedSolutions();
    // Without this an empty snapshot would skip the loops and pass.
    ASSERT_EQ(solutions.size(), 12u);
    for (const auto& a : solutions) {
        for (const auto& b : solutions) {
            for (std::size_t i = 0; i < a->Paths.size(); ++i) {
                EXPECT_EQ(a->Paths[i]->Equals(*b->Paths[i]), a->Paths[i] == b->Paths[i]);
            }
        }
    }
}

TEST_F(HintRanking, ScoresEverySolutionAndKeepsTheOrderOfEqualOnes) {
    struct Case {
        std::vector<std::vector<Point>> paths;
        std::vector<std::int32_t> fits;  // by the search's order
        std::vector<int> order;          // the search's indices after the ranking
    };
    const std::vector<Point> b2{{3, 3}, {4, 3}, {4, 4}};
    const std::vector<Point> a2{{1, 1}, {1, 2}, {1, 3}};
    const std::vector<Point> c2{{4, 2}, {4, 1}, {4, 0}};
    const std::vector<Point> nowhere{{0, 0}, {0, 1}, {0, 2}};
    // With a2 and c2 drawn, solution 6 holds both and scores 2, solution 0 holds only c2 and
    // scores 1, and solution 1 holds neither, so it goes last.
    for (const Case& c :
         {Case{{b2}, {0, 0, 1, 0, 1, 1, 1, 0, 0, 0, 0, 0}, {2, 4, 5, 6, 0, 1, 3, 7, 8, 9, 10, 11}},
          Case{{a2, c2},
               {1, 0, 1, 1, 1, 1, 2, 2, 1, 1, 1, 2},
               {6, 7, 11, 0, 2, 3, 4, 5, 8, 9, 10, 1}},
          Case{{nowhere},
               std::vector<std::int32_t>(12, 0),
               {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}}}) {
        // Searched afresh for each case, because the ranking under the lock below reorders the
        // game's records.
        auto searched = SearchedSolutions();
        std::vector<std::shared_ptr<const Path>> paths;
        for (const auto& cells : c.paths) {
            paths.push_back(PathOf(cells));
        }
        // Copies the pointers only, so searched keeps the search's order yet sees the FitPaths
        // that ranking writes.
        auto ranked = searched;
        RankByFit(ranked, paths);
        std::vector<std::int32_t> fits;
        fits.reserve(searched.size());
        for (const auto& solution : searched) {
            fits.push_back(solution->FitPaths);
        }
        EXPECT_THAT(fits, ElementsAreArray(c.fits));
        std::vector<int> order;
        order.reserve(ranked.size());
        for (const auto& solution : ranked) {
            order.push_back(static_cast<int>(std::find(searched.begin(), searched.end(), solution) -
                                             searched.begin()));
        }
        EXPECT_THAT(order, ElementsAreArray(c.order));
        // The game ranks the records themselves: the same order, the same best fit.
        const std::int32_t best = Game::Solutions->WithLock(
            [&paths](SolutionRecords& records) { return RankByFit(records, paths); });
        EXPECT_EQ(best, ranked.front()->FitPaths);
        const auto records = Game::Solutions->Snapshot();
        ASSERT_EQ(records.size(), ranked.size());
        for (std::size_t i = 0; i < ranked.size(); ++i) {
            EXPECT_EQ(records[i]->Paths, ranked[i]->Paths) << i;
        }
    }
}

}  // namespace
}  // namespace corvela::testing
