/*
 * Checks the map screen from outside: the tests put progress into the preference store, start the
 * scene, tap controls by name, then read labels, panels and scene names. Stored values go in
 * before Open, so that the starting screen shows them. Choose taps and lets the resulting change
 * finish, while backend.Tap leaves a fade running, so a test can look at the state in between and
 * then step time with backend.Advance. Map::panelName is static and outlives one visit to the
 * screen; it decides whether the next visit starts on the pack panel or on a pack's sizes.
 */
#include <gtest/gtest.h>

#include <string>

#include "ScreenTestSupport.h"
#include "shell/Progress.h"
#include "shell/ScreenFrame.h"

namespace corvela::testing {
namespace {

class MapScreen : public ScreenTest {
  protected:
    void Open() {
        Enter(scenes::kMap);
        ASSERT_NE(Map::instance, nullptr) << "the map scene did not start";
    }

    // The array follows the numeric order of Difficulty, which starts at 1: Classic5 is 1 and
    // reads index 0, Greedy8 is 12 and reads index 11. A new difficulty needs its label at the
    // matching place here.
    ui::Label* SizeLabel(Difficulty diff) {
        Map& map = TheMap();
        ui::Label* const labels[] = {map.classic5Lbl, map.classic6Lbl, map.classic7Lbl,
                                     map.classic8Lbl, map.bridges5Lbl, map.bridges6Lbl,
                                     map.bridges7Lbl, map.bridges8Lbl, map.greedy5Lbl,
                                     map.greedy6Lbl,  map.greedy7Lbl,  map.greedy8Lbl};
        return labels[ToInt(diff) - 1];
    }

    // Looks at the three size panels as well, so a pack panel left visible behind an open size
    // panel does not count.
    bool OnPackPanel() {
        Map& map = TheMap();
        return Shown(map.PackPanel) && !Shown(map.ClassicPanel) && !Shown(map.BridgesPanel) &&
               !Shown(map.GreedyPanel);
    }
};

TEST_F(MapScreen, AFreshStoreShowsNoProgressOutOfEveryCount) {
    Open();
    Map& map = TheMap();
    EXPECT_EQ(Text(map.classicLevelDone), "0/600");
    EXPECT_EQ(Text(map.bridgesLevelDone), "0/300");
    EXPECT_EQ(Text(map.greedyLevelDone), "0/200");
    for (const Difficulty diff : kAllDifficulties) {
        EXPECT_EQ(Text(SizeLabel(diff)), "0/" + std::to_string(GetLevelCount(diff)))
            << DifficultyName(diff);
    }
    // Three stars for each level: 600 + 300 + 200 = 1100 levels, so 3300 stars.
    EXPECT_EQ(Text(map.starsLabel), "0/3300");
    EXPECT_EQ(Text(map.hintLabel), "0");
    EXPECT_EQ(Text(map.selectLbl), "SELECT PACK");
    EXPECT_EQ(Text(map.classicPack), "Classic pack");
    EXPECT_EQ(Text(map.greedyPack), "Nodes pack");
    EXPECT_TRUE(OnPackPanel());
}

// Two classic sizes are filled so that the pack label has to add: 12 + 150 = 162. Classic6 has no
// stored value and still shows 0 over its own 150.
TEST_F(MapScreen, ProgressLabelsSumTheDoneValues) {
    prefs.SetInt("Classic5Done", 12);
    prefs.SetInt("Classic8Done", 150);
    prefs.SetInt("Bridges6Done", 7);
    prefs.SetInt("Greedy8Done", 1);
    prefs.SetInt("Hints", 4);
    Open();
    Map& map = TheMap();
    EXPECT_EQ(Text(map.classicLevelDone), "162/600");
    EXPECT_EQ(Text(map.bridgesLevelDone), "7/300");
    EXPECT_EQ(Text(map.greedyLevelDone), "1/200");
    EXPECT_EQ(Text(map.classic5Lbl), "12/150");
    EXPECT_EQ(Text(map.classic6Lbl), "0/150");
    EXPECT_EQ(Text(map.classic8Lbl), "150/150");
    EXPECT_EQ(Text(map.bridges6Lbl), "7/75");
    EXPECT_EQ(Text(map.greedy8Lbl), "1/50");
    EXPECT_EQ(Text(map.hintLabel), "4");
}

// Stars are stored in two packs to tell the totals apart: 3 + 2 + 1 = 6 over the whole game, but 3
// + 2 = 5 on the bridges panel, whose limit is 300 levels times 3, or 900.
TEST_F(MapScreen, APackShowsItsSizesAndStarsAndBackShowsTheTotalAgain) {
    prefs.SetInt(LevelStarsKey(Difficulty::Bridges5, 1), 3);
    prefs.SetInt(LevelStarsKey(Difficulty::Bridges8, 1), 2);
    prefs.SetInt(LevelStarsKey(Difficulty::Classic5, 1), 1);
    Open();
    Map& map = TheMap();
    EXPECT_EQ(Text(map.starsLabel), "6/3300");

    Choose("BridgesCard");
    EXPECT_TRUE(Shown(map.BridgesPanel));
    EXPECT_FALSE(Shown(map.PackPanel));
    EXPECT_EQ(Text(map.starsLabel), "5/900");
    EXPECT_EQ(Text(map.selectLbl), "SELECT FIELD SIZE");
    EXPECT_EQ(Map::panelName, map.BridgesPanel->Name());
    EXPECT_EQ(Map::currentPanel, map.BridgesPanel);
    EXPECT_EQ(ButtonSounds(), 1);

    Choose("Back");
    EXPECT_EQ(SceneName(), scenes::kMap) << "back on a size panel stays on the screen";
    EXPECT_TRUE(OnPackPanel());
    EXPECT_EQ(Text(map.starsLabel), "6/3300");
    EXPECT_EQ(Text(map.selectLbl), "SELECT PACK");
    EXPECT_EQ(Map::panelName, map.BridgesPanel->Name()) << "kept until the screen is left";
    // Zero means that no way out was chosen; leaving sets 1 towards the levels and -1 towards the
    // menu.
    EXPECT_EQ(map.direction, 0);
    EXPECT_EQ(ButtonSounds(), 2);
}

TEST_F(MapScreen, EachPackHasItsOwnStarDenominator) {
    const std::pair<const char*, const char*> cases[] = {
        {"ClassicCard", "0/1800"}, {"BridgesCard", "0/900"}, {"GreedyCard", "0/600"}};
    // Each round opens the screen anew, but panelName keeps the last card's panel. Unless it is
    // cleared, the second round starts on the classic sizes instead of the pack cards.
    for (const auto& [card, stars] : cases) {
        Map::panelName.clear();  // as when the screen was left from the pack panel
        Open();
        Choose(card);
        EXPECT_EQ(Text(TheMap().starsLabel), stars) << card;
    }
}

struct SizeCase {
    const char* card;
    const char* button;
    Difficulty diff;
};

class MapSizes : public MapScreen, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(MapSizes, ASizeOpensTheLevelSelectionOnItsDifficulty) {
    Open();
    Choose(GetParam().card);
    // A bare tap, not Choose, so that the next checks run while the fade-out is still going:
    // difficulty and direction are set at once, the scene changes only after kFade.
    ASSERT_TRUE(backend.Tap(GetParam().button));
    EXPECT_EQ(Levels::Diff, GetParam().diff);
    EXPECT_EQ(TheMap().direction, 1);
    EXPECT_EQ(SceneName(), scenes::kMap) << "the screen fades out first";
    backend.Advance(kFade);
    EXPECT_EQ(SceneName(), scenes::kLevels);
    ASSERT_NE(Levels::instance, nullptr);
    EXPECT_EQ(ButtonSounds(), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Table, MapSizes,
    ::testing::Values(SizeCase{"ClassicCard", "Classic5", Difficulty::Classic5},
                      SizeCase{"ClassicCard", "Classic6", Difficulty::Classic6},
                      SizeCase{"ClassicCard", "Classic7", Difficulty::Classic7},
                      SizeCase{"ClassicCard", "Classic8", Difficulty::Classic8},
                      SizeCase{"BridgesCard", "Bridges5", Difficulty::Bridges5},
                      SizeCase{"BridgesCard", "Bridges6", Difficulty::Bridges6},
                      SizeCase{"BridgesCard", "Bridges7", Difficulty::Bridges7},
                      SizeCase{"BridgesCard", "Bridges8", Difficulty::Bridges8},
                      SizeCase{"GreedyCard", "Greedy5", Difficulty::Greedy5},
                      SizeCase{"GreedyCard", "Greedy6", Difficulty::Greedy6},
                      SizeCase{"GreedyCard", "Greedy7", Difficulty::Greedy7},
                      SizeCase{"GreedyCard", "Greedy8", Difficulty::Greedy8}),
    [](const ::testing::TestParamInfo<SizeCase>& param) {
        // The button becomes the last part of the test name, so it must be unique in the table and
        // hold only letters, digits or underscores.
        return std::string(param.param.button);
    });

// The choice survives the trip to another scene through the static panelName, which is why the
// greedy sizes and not the packs are shown on return.
TEST_F(MapScreen, ComingBackFromTheLevelsShowsTheSizesOfThePackLastChosen) {
    Open();
    Choose("GreedyCard");
    Choose("Greedy6");
    ASSERT_EQ(SceneName(), scenes::kLevels);
    Choose("Back");
    ASSERT_EQ(SceneName(), scenes::kMap);
    Map& map = TheMap();
    EXPECT_TRUE(Shown(map.GreedyPanel));
    EXPECT_FALSE(Shown(map.PackPanel));
    EXPECT_FALSE(Shown(map.ClassicPanel));
    EXPECT_FALSE(Shown(map.BridgesPanel));
    EXPECT_EQ(Text(map.selectLbl), "SELECT FIELD SIZE");
    EXPECT_EQ(Text(map.starsLabel), "0/600");
}

TEST_F(MapScreen, BackOnThePackPanelFadesToTheMenuAndTheNextVisitStartsThere) {
    Open();
    Choose("ClassicCard");
    // The first Back only closes the size panel; the second, tapped without waiting, starts the
    // fade to the menu and empties panelName at once.
    Choose("Back");
    ASSERT_TRUE(backend.Tap("Back"));
    EXPECT_EQ(TheMap().direction, -1);
    EXPECT_EQ(Map::panelName, "");
    EXPECT_FALSE(Opened(std::string(scenes::kMenu))) << "only when the fade-out ends";
    backend.Advance(kFade);
    EXPECT_TRUE(Opened(std::string(scenes::kMenu)));

    Open();
    EXPECT_TRUE(OnPackPanel());
    EXPECT_EQ(Text(TheMap().selectLbl), "SELECT PACK");
}

// Once the fade-out that leaves the screen has begun, its controls take nothing.
TEST_F(MapScreen, AScreenBeingLeftTakesNoMoreTaps) {
    Open();
    ASSERT_TRUE(backend.Tap("Back"));
    // The tap itself still reports true, so the evidence is what follows: no panel change, no
    // stored name, and one button sound, from Back.
    ASSERT_TRUE(backend.Tap("ClassicCard"));
    backend.Frame();
    EXPECT_TRUE(OnPackPanel()) << "the pack card was pressed while the screen faded out";
    EXPECT_EQ(Map::panelName, "");
    EXPECT_EQ(TheMap().direction, -1);
    EXPECT_EQ(ButtonSounds(), 1);
    backend.Advance(kFade);
    EXPECT_TRUE(Opened(std::string(scenes::kMenu)));
}

TEST_F(MapScreen, TheBackKeyIsTheBackControl) {
    Open();
    Choose("BridgesCard");
    backend.Engine().Back();
    backend.Frame();
    EXPECT_TRUE(OnPackPanel());
}

TEST_F(MapScreen, TheLevelCountsAndStarsAreTheProgressOnes) {
    prefs.SetInt(LevelStarsKey(Difficulty::Greedy7, 1), 3);
    prefs.SetInt(LevelStarsKey(Difficulty::Greedy7, 2), 1);
    // Needs no open scene: the static count reads the store and adds up the levels of one size, 3
    // + 1 = 4.
    EXPECT_EQ(Map::GetStarsCount(Difficulty::Greedy7), 4);
    const std::int32_t counts[] = {Map::Classic5Count, Map::Classic6Count, Map::Classic7Count,
                                   Map::Classic8Count, Map::Bridges5Count, Map::Bridges6Count,
                                   Map::Bridges7Count, Map::Bridges8Count, Map::Greedy5Count,
                                   Map::Greedy6Count,  Map::Greedy7Count,  Map::Greedy8Count};
    for (const Difficulty diff : kAllDifficulties) {
        EXPECT_EQ(counts[ToInt(diff) - 1], Map::GetLevelCount(diff)) << DifficultyName(diff);
    }
    EXPECT_EQ(Map::Bridges7Count, 75);
    // One past the last difficulty, 12, is answered with zero levels.
    EXPECT_EQ(Map::GetLevelCount(static_cast<Difficulty>(13)), 0);
}

}  // namespace
}  // namespace corvela::testing
