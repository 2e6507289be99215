#include <gtest/gtest.h>

#include "PlayTestSupport.h"
#include "play/SavedGameFormat.h"
#include "shell/Progress.h"

// Faults a review of the hints found, each played as the player met it, on copies of the
// levels it was found on (data/differential).

namespace corvela::testing {
namespace {

using Stroke = std::vector<Point>;

class PlayFaults : public PlayScreenTest {
  protected:
    // The level as the next one to play in its difficulty, so that it keeps a saved game.
    void OpenCopy(const std::string& file, Difficulty diff, std::int32_t level) {
        prefs.SetInt("Hints", 5);
        prefs.SetInt(DiffKey(diff, "Done"), level - 1);
        OpenFile("differential/" + file, diff, level);
        FinishSearch();
    }

    void HintAndWait() {
        Screen().OnHintMode();
        backend.Advance(3);
    }
};

// A hint saved the game before its path was drawn, and with it the endpoint counts one short:
// restored, the endpoint took more paths than its number and a wrong field completed.
TEST_F(PlayFaults, AGreedyEndpointRestoredAfterAHintTakesNoMorePathsThanItsNumber) {
    OpenCopy("Greedy6-7", Difficulty::Greedy6, 7);
    Drag({{4, 4}, {5, 4}, {5, 3}});
    ASSERT_EQ(Game::Paths.size(), 1u);
    HintAndWait();
    ASSERT_EQ(Game::Paths.size(), 2u);
    ASSERT_EQ(Game::Paths.back()->midPoints.back(), Point(5, 3)) << "the hint fills 5-3";
    std::vector<std::int32_t> ends(36, 0);
    for (const auto& path : Game::Paths) {
        const Point end = path->midPoints.back();
        const std::int32_t cell = end.X * 6 + end.Y;
        ++ends[static_cast<std::size_t>(cell)];
    }
    EXPECT_EQ(prefs.GetString("Greedy6InputUsed"), CountsText(ends)) << "saved with the hint";

    Load();  // back, and the level again
    ASSERT_EQ(Game::Paths.size(), 2u);
    EXPECT_EQ(At(5, 3).InputRlyUsed, 2);
    Drag({{4, 2}, {5, 2}, {5, 3}});
    EXPECT_EQ(Game::Paths.size(), 2u) << "the endpoint at 5-3 was full";
    EXPECT_EQ(Game::MoveCount, 1);
    EXPECT_FALSE(prefs.HasKey(LevelStarsKey(Difficulty::Greedy6, 7)));
}

// The Greedy crossing rule counted the paths the player had ever finished at an endpoint, so a
// path drawn, taken away and drawn again filled it twice and a hint removed the right path.
TEST_F(PlayFaults, AGreedyHintKeepsARightPathDrawnTwice) {
    OpenCopy("Greedy5-4", Difficulty::Greedy5, 4);
    const Stroke two{{2, 2}, {3, 2}};
    Drag(two);
    Tap(two.front());
    Drag(two);
    Drag({{2, 3}, {1, 3}, {1, 4}});
    ASSERT_EQ(Game::Paths.size(), 2u);
    HintAndWait();
    ASSERT_FALSE(Game::Paths.empty());
    const bool kept = std::any_of(Game::Paths.begin(), Game::Paths.end(), [&two](const auto& p) {
        return p->startPoint == two.front() && p->midPoints == Stroke{two.back()};
    });
    EXPECT_TRUE(kept) << PathsText(Game::Paths);
    EXPECT_TRUE(At(2, 2).Used);
}

// Closing the reward pop-up took the shared fog away while the completion panel stood: the
// finished level could be played again, a hint was spent on it and its paths were saved as the
// next level's game.
TEST_F(PlayFaults, TheCompletedLevelStaysDoneWhenTheRewardPopupCloses) {
    prefs.SetInt("Hints", 5);
    prefs.SetInt("Classic5Done", 1);
    OpenPair(Difficulty::Classic5, 2);
    Drag({{1, 1}, {1, 2}});
    Drag({{3, 1}, {3, 2}});
    backend.Advance(0.5);
    ASSERT_EQ(Game::Level, 3);
    ASSERT_EQ(prefs.GetInt("Classic5Done"), 2);
    ASSERT_FALSE(prefs.HasKey("Classic5Save"));

    Screen().ShowRewardedPopup();
    backend.Advance(0.5);
    Screen().OnCloseRewarded();
    backend.Frame();
    EXPECT_TRUE(Shown(Screen().FogPanel)) << "the completion panel keeps its fog";

    Tap({1, 1});
    EXPECT_EQ(Game::Paths.size(), 2u);
    Drag({{1, 1}, {1, 2}});
    Screen().OnHintMode();
    backend.Advance(1);
    EXPECT_EQ(prefs.GetInt("Hints"), 5);
    EXPECT_EQ(Game::MoveCount, 2);
    EXPECT_FALSE(prefs.HasKey("Classic5Save")) << "level 3 has no game yet";
    EXPECT_EQ(prefs.GetInt("Classic5Done"), 2);
    EXPECT_EQ(Game::Level, 3);
}

// Found by the differential check: taking one of two crossing paths off a bridge marked the
// bridge free, and a tap on it no longer took the path still crossing it.
TEST_F(PlayFaults, ATapOnABridgeTakesThePathStillCrossingIt) {
    OpenFile("bridge-colours", Difficulty::Bridges5);
    Drag({{2, 0}, {2, 1}, {2, 2}, {2, 3}});
    Drag({{0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}});
    ASSERT_EQ(Game::Paths.size(), 2u);
    Tap({2, 0});
    ASSERT_EQ(Game::Paths.size(), 1u);
    EXPECT_TRUE(At(2, 2).Used) << "the upright path still crosses it";
    Tap({2, 2});
    EXPECT_TRUE(Game::Paths.empty());
    EXPECT_EQ(Screen().pathCountLabel->Text(), "0/3");
}

}  // namespace
}  // namespace corvela::testing
