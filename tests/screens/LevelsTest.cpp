/*
 * Tests the level choice screen: which page opens, how the buttons look and lie, how pages turn,
 * and where a tap leads. Progress is written to the preferences first, then Open picks the
 * difficulty and loads the scene, which builds its buttons from both; changes to the preferences
 * after that are not what these tests look at. Buttons are found by their number and read through
 * small helpers for sprite, stars and collider. The last fixture runs the same screen on an assets
 * folder with few level files.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ScreenTestSupport.h"
#include "backends/ScratchDirectory.h"
#include "platform/ui/Collider.h"
#include "platform/ui/PositionTween.h"
#include "screens/Lvl.h"
#include "shell/Progress.h"
#include "shell/ScreenFrame.h"

namespace corvela::testing {
namespace {

// The inherited constructors let a derived fixture hand over its own assets folder.
class LevelsScreen : public ScreenTest {
  protected:
    using ScreenTest::ScreenTest;

    void Open(Difficulty diff) {
        // The scene takes its difficulty from this static, so it must be set before Enter.
        Levels::Diff = diff;
        Enter(scenes::kLevels);
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_NE(Levels::instance, nullptr) << "the levels scene did not start";
    }

    // Finds the button by its object name, "Level" and the number, on whichever page it stands.
    engine::GameObject& Button(std::int32_t level) {
        engine::GameObject* button = backend.Engine().Find("Level" + std::to_string(level));
        EXPECT_NE(button, nullptr) << "no button for level " << level;
        return *button;
    }

    std::string Background(std::int32_t level) {
        return Button(level).GetComponent<ui::Sprite>()->SpriteName();
    }

    // A locked button keeps its collider component but has it disabled, so that it takes no tap.
    bool Pressable(std::int32_t level) {
        return Button(level).GetComponent<ui::Collider>()->Enabled();
    }

    Lvl& LvlOf(std::int32_t level) { return *Button(level).GetComponent<Lvl>(); }

    // 1, 2 or 3 for the star group shown, 0 for none; -1 when more than one is.
    int StarsShown(std::int32_t level) {
        Lvl& lvl = LvlOf(level);
        // The groups exclude one another: three stars are the third group alone, not all three
        // groups together. Counting them first exposes a tile that shows two groups, which the
        // return below would otherwise report as the smaller one.
        const int shown =
            (Shown(lvl.star1) ? 1 : 0) + (Shown(lvl.star2) ? 1 : 0) + (Shown(lvl.star3) ? 1 : 0);
        if (shown > 1) {
            return -1;
        }
        return Shown(lvl.star1) ? 1 : Shown(lvl.star2) ? 2 : Shown(lvl.star3) ? 3 : 0;
    }

    // Counts up from level 1 and stops at the first number without a button, so a gap ends the
    // count: with buttons 1, 2 and 4 it returns 2.
    int ButtonCount() {
        int count = 0;
        while (backend.Engine().Find("Level" + std::to_string(count + 1)) != nullptr) {
            ++count;
        }
        return count;
    }

    // The common parent of the page grids. Turning a page moves this object by 500 units, not the
    // grids themselves.
    engine::GameObject& Grids() { return *backend.Engine().Find("Grids"); }
};

// A number of completed levels, with the page that must open and the arrows that must show on it.
struct PageCase {
    const char* name;
    Difficulty diff;
    std::int32_t done;
    std::int32_t page;
    bool prev;
    bool next;
};

class LevelsPages : public LevelsScreen, public ::testing::WithParamInterface<PageCase> {};

TEST_P(LevelsPages, OpenOnThePageOfTheNextLevel) {
    const PageCase& c = GetParam();
    // With nothing done the key stays absent, as on a first start, instead of being written as 0.
    if (c.done > 0) {
        prefs.SetInt(DiffKey(c.diff, "Done"), c.done);
    }
    Open(c.diff);
    // Page p stands at x = -500 * (p - 1): page 1 at 0, page 3 at -1000.
    EXPECT_EQ(TheLevels().page, c.page);
    EXPECT_EQ(Grids().LocalPosition(),
              (engine::Vec3{-500.0f * static_cast<float>(c.page - 1), 175, 0}));
    EXPECT_EQ(Shown(TheLevels().PrevButton), c.prev);
    EXPECT_EQ(Shown(TheLevels().NextButton), c.next);
    EXPECT_EQ(ButtonCount(), GetLevelCount(c.diff));
}

// The cases sit on the edges of a page of 25. With 24 done the next level is 25, still on page 1;
// with 25 done it is 26, on page 2. When the whole pack is done there is no next level, and the
// last page opens: 75 levels give page 3, not 4. The names become part of the test names, so they
// hold letters only.
INSTANTIATE_TEST_SUITE_P(
    Table, LevelsPages,
    ::testing::Values(PageCase{"NoneDone", Difficulty::Classic5, 0, 1, false, true},
                      PageCase{"TwentyFourDone", Difficulty::Classic6, 24, 1, false, true},
                      PageCase{"TwentyFiveDone", Difficulty::Classic6, 25, 2, true, true},
                      PageCase{"BridgesAllDone", Difficulty::Bridges7, 75, 3, true, false},
                      PageCase{"BridgesPageTwo", Difficulty::Bridges5, 30, 2, true, true},
                      PageCase{"GreedyAllDone", Difficulty::Greedy5, 50, 2, true, false},
                      PageCase{"ClassicPageThree", Difficulty::Classic8, 60, 3, true, true},
                      PageCase{"ClassicAllDone", Difficulty::Classic5, 150, 6, true, false}),
    [](const ::testing::TestParamInfo<PageCase>& param) { return std::string(param.param.name); });

TEST_F(LevelsScreen, CompletedLevelsShowTheirStarsTheNextIsMarkedLaterOnesAreLocked) {
    // Four levels done make level 5 the next one and lock everything from 6 on.
    prefs.SetInt("Bridges6Done", 4);
    prefs.SetInt(LevelStarsKey(Difficulty::Bridges6, 1), 1);
    prefs.SetInt(LevelStarsKey(Difficulty::Bridges6, 2), 2);
    // Level 3 has no stars key: it reads 0 and shows one star.
    prefs.SetInt(LevelStarsKey(Difficulty::Bridges6, 4), 3);
    prefs.SetInt(LevelStarsKey(Difficulty::Bridges6, 6), 3);  // beyond "Done": still locked
    Open(Difficulty::Bridges6);
    // The expected look of one tile: its sprite, its stars, whether number and lock show, and
    // whether it takes a tap.
    struct Look {
        std::int32_t level;
        const char* background;
        int stars;
        bool number;
        bool lock;
        bool pressable;
    };
    for (const Look& look :
         {Look{1, "level_comp", 1, true, false, true}, Look{2, "level_comp", 2, true, false, true},
          Look{3, "level_comp", 1, true, false, true}, Look{4, "level_comp", 3, true, false, true},
          Look{5, "next_level", 0, true, false, true},
          Look{6, "lock_level_empty", 0, false, true, false},
          Look{75, "lock_level_empty", 0, false, true, false}}) {
        SCOPED_TRACE("level " + std::to_string(look.level));
        EXPECT_EQ(Background(look.level), look.background);
        EXPECT_EQ(StarsShown(look.level), look.stars);
        // A locked tile hides its number, yet the label still carries the text, as the next line
        // checks.
        EXPECT_EQ(Shown(&LvlOf(look.level).lbl->Object()), look.number);
        EXPECT_EQ(Text(LvlOf(look.level).lbl), std::to_string(look.level));
        EXPECT_EQ(LvlOf(look.level).value, look.level);
        EXPECT_EQ(Shown(LvlOf(look.level).lockGo), look.lock);
        EXPECT_EQ(Pressable(look.level), look.pressable);
    }
    // The stars count up to the first level without a result.
    EXPECT_EQ(Text(TheLevels().starsLabel), "3/225");
    EXPECT_EQ(Text(TheLevels().selectLbl), "SELECT LEVEL");
}

TEST_F(LevelsScreen, ButtonsFillFiveColumnsAndFiveRowsPerGrid) {
    Open(Difficulty::Classic7);
    Levels& screen = TheLevels();
    // Where a level belongs: its grid, and its position inside that grid.
    struct Place {
        std::int32_t level;
        engine::GameObject* grid;
        float x;
        float y;
    };
    // With i = (level - 1) % 25, the column is i % 5 and the row i / 5, at x = -150 + 75 * column
    // and y = -85 * row. Level 63 has i = 12, so column 2 and row 2 of the third grid: x = 0, y =
    // -170.
    for (const Place& place :
         {Place{1, screen.Grid1, -150, 0}, Place{5, screen.Grid1, 150, 0},
          Place{6, screen.Grid1, -150, -85}, Place{25, screen.Grid1, 150, -340},
          Place{26, screen.Grid2, -150, 0}, Place{63, screen.Grid3, 0, -170},
          Place{150, screen.Grid6, 150, -340}}) {
        SCOPED_TRACE("level " + std::to_string(place.level));
        EXPECT_EQ(Button(place.level).Parent(), place.grid);
        EXPECT_EQ(Button(place.level).LocalPosition(), (engine::Vec3{place.x, place.y, 0}));
        // The button keeps the scale of its prefab after it is placed under a grid.
        EXPECT_EQ(Button(place.level).LocalScale(), screen.LvlItemPrefab->LocalScale());
    }
}

TEST_F(LevelsScreen, TwoQuickNextPressesTurnOnePageAndBothSound) {
    Open(Difficulty::Classic5);
    const engine::Vec3 start = Grids().LocalPosition();
    ASSERT_TRUE(backend.Tap("NextButton"));
    // One frame passes between the taps, so the second arrives while the slide is still running.
    // It must sound but not turn a further page or disturb where the first slide ends.
    backend.Frame();
    ASSERT_TRUE(backend.Tap("NextButton"));
    EXPECT_EQ(ButtonSounds(), 2);
    backend.Advance(kFade);
    EXPECT_EQ(TheLevels().page, 2);
    EXPECT_EQ(Grids().LocalPosition(), (engine::Vec3{start.x - 500, start.y, start.z}));
    EXPECT_TRUE(Shown(TheLevels().PrevButton));

    // Turning back must restore the exact start position, so that offsets do not add up over
    // several turns.
    Choose("PrevButton");
    EXPECT_EQ(TheLevels().page, 1);
    EXPECT_EQ(Grids().LocalPosition(), start);
    EXPECT_FALSE(Shown(TheLevels().PrevButton));
}

// Greedy has 50 levels and so two pages: one step forward reaches the end, and the arrows change
// places.
TEST_F(LevelsScreen, GreedyPageTwoHidesTheNextControl) {
    Open(Difficulty::Greedy7);
    ASSERT_TRUE(Shown(TheLevels().NextButton));
    Choose("NextButton");
    EXPECT_EQ(TheLevels().page, 2);
    EXPECT_FALSE(Shown(TheLevels().NextButton));
    EXPECT_TRUE(Shown(TheLevels().PrevButton));
    EXPECT_EQ(Grids().LocalPosition(), (engine::Vec3{-500, 175, 0}));
}

TEST_F(LevelsScreen, ASlideFromALaterPageStartsWhereTheGridsAre) {
    // With 60 done the next level is 61, which opens page 3 at x = -1000.
    prefs.SetInt("Bridges8Done", 60);
    Open(Difficulty::Bridges8);
    const auto& slide = *Grids().GetComponent<ui::PositionTween>();
    // The tween must start from the opened page. Starting from page 1's position would make the
    // grids jump before they slide.
    EXPECT_EQ(slide.From(), (engine::Vec3{-1000, 175, 0}));
    Choose("PrevButton");
    EXPECT_EQ(Grids().LocalPosition(), (engine::Vec3{-500, 175, 0}));
    // Page 3 is the last one of Bridges and hides this arrow, so it has to come back on page 2.
    EXPECT_TRUE(Shown(TheLevels().NextButton));
}

// A wide window has room for the neighbouring pages: they stay hidden and take no tap, and
// a page turn still slides, with the page it leaves shown until the slide ends.
TEST_F(LevelsScreen, AWideWindowShowsOnlyTheCurrentPage) {
    // The width is set before the scene opens, like the progress that leads to page 6.
    backend.Host().SetScreenSize(1920, 1080);
    prefs.SetInt("Classic7Done", 149);
    Open(Difficulty::Classic7);
    ASSERT_EQ(TheLevels().page, 6);
    Levels& screen = TheLevels();
    engine::GameObject* const grids[] = {screen.Grid1, screen.Grid2, screen.Grid3,
                                         screen.Grid4, screen.Grid5, screen.Grid6};
    for (int p = 1; p <= 6; ++p) {
        EXPECT_EQ(grids[p - 1]->ActiveInHierarchy(), p == 6) << "page " << p;
    }
    // Level 105, the last column of page 5, stands on screen left of page 6.
    const engine::Vec2 left = *backend.CenterOf("Level105");
    // Makes sure the point is on the screen: the left edge lies at 1920 / 1080 * 400, about 711
    // units from the middle. A press outside it would prove nothing.
    ASSERT_GT(left.x, -1920.0f / 1080 * 400);
    backend.Press(left);
    backend.Release(left);
    backend.Advance(kFade);
    EXPECT_EQ(SceneName(), scenes::kLevels);

    ASSERT_TRUE(backend.Tap("PrevButton"));
    // A moment into the slide both pages must be visible, the one coming in and the one leaving.
    backend.Advance(0.1);
    EXPECT_TRUE(screen.Grid5->ActiveInHierarchy());
    EXPECT_TRUE(screen.Grid6->ActiveInHierarchy()) << "the page left slides away";
    backend.Advance(kFade);
    EXPECT_TRUE(screen.Grid5->ActiveInHierarchy());
    EXPECT_FALSE(screen.Grid6->ActiveInHierarchy());
    // The neighbour on the far side of the new page must not appear either.
    EXPECT_FALSE(screen.Grid4->ActiveInHierarchy());
}

// The title says which pack and size the pages hold, from the pack names of the texts.
TEST_F(LevelsScreen, TheTitleNamesThePackAndTheSize) {
    // The scene is opened twice to show that the title follows the difficulty. The pack called
    // Greedy in the code is named "Nodes pack" on the screen.
    Open(Difficulty::Bridges6);
    ASSERT_NE(TheLevels().packLbl, nullptr);
    EXPECT_EQ(TheLevels().packLbl->Text(), "Bridges pack · 6×6");
    Open(Difficulty::Greedy8);
    EXPECT_EQ(TheLevels().packLbl->Text(), "Nodes pack · 8×8");
}

TEST_F(LevelsScreen, TheTitleNamesThePackAndTheSizeInRussian) {
    // The language has to be set before the scene opens and takes its texts.
    backend.Host().SetSystemLanguage("ru");
    Open(Difficulty::Classic5);
    ASSERT_NE(TheLevels().packLbl, nullptr);
    EXPECT_EQ(TheLevels().packLbl->Text(), "Пакет Классический · 5×5");
}

// On the last page the arrow back a page is not a second Back button.
TEST_F(LevelsScreen, ThePageArrowsLookUnlikeTheBackButton) {
    // With 40 of 50 levels done the last page opens, where the arrow back a page is shown together
    // with the Back button.
    prefs.SetInt("Greedy5Done", 40);
    Open(Difficulty::Greedy5);
    ASSERT_TRUE(Shown(TheLevels().PrevButton));
    const std::string back =
        backend.Engine().Find("Back")->GetComponent<ui::Sprite>()->SpriteName();
    EXPECT_NE(TheLevels().PrevButton->GetComponent<ui::Sprite>()->SpriteName(), back);
    EXPECT_NE(TheLevels().NextButton->GetComponent<ui::Sprite>()->SpriteName(), back);
}

// Three stars sit inside the tile, clear of its rim.
TEST_F(LevelsScreen, AThreeStarRowKeepsClearOfTheTilesRim) {
    prefs.SetInt("Classic5Done", 1);
    prefs.SetInt("Classic5lvl1", 3);
    Open(Difficulty::Classic5);
    // The renderer holds drawn items only after a frame, and the sizes below are read from there.
    backend.Frame();
    const engine::SpriteItem* tile = backend.Renderer().FindSprite("Level1");
    ASSERT_NE(tile, nullptr);
    // A sprite's item gives centre and full size, so each edge is half a size away. Left, right
    // and bottom are compared; the top is not.
    const float left = tile->center.x - tile->size.x / 2;
    const float right = tile->center.x + tile->size.x / 2;
    const float bottom = tile->center.y - tile->size.y / 2;
    constexpr float kRim = 8;  // the tile's drawn edge and a little air
    for (const char* star : {"star3a", "star3b", "star3c"}) {
        const engine::SpriteItem* drawn = backend.Renderer().FindSprite(star);
        ASSERT_NE(drawn, nullptr) << star;
        EXPECT_GE(drawn->center.x - drawn->size.x / 2, left + kRim) << star;
        EXPECT_LE(drawn->center.x + drawn->size.x / 2, right - kRim) << star;
        EXPECT_GE(drawn->center.y - drawn->size.y / 2, bottom + kRim) << star;
    }
}

TEST_F(LevelsScreen, APlayableLevelOpensThePlayScreenOnIt) {
    prefs.SetInt("Greedy6Done", 2);
    // A level file left set from before must be cleared by the tap, or the play screen would open
    // that file instead of the chosen level.
    Game::LevelFile = "a/designers/level";
    Open(Difficulty::Greedy6);
    ASSERT_TRUE(backend.Tap("Level3"));
    // The direction records what the fade leads to: 1 is the play screen, -1 the pack choice, and
    // 0 means nothing was chosen.
    EXPECT_EQ(TheLevels().direction, 1);
    // Difficulty and level are already set at the tap, while the levels scene is still fading,
    // because the play screen reads them when it starts.
    EXPECT_EQ(Game::Diff, Difficulty::Greedy6);
    EXPECT_EQ(Game::Level, 3);
    EXPECT_FALSE(Game::LevelFile) << "a shipped level is played";
    EXPECT_EQ(SceneName(), scenes::kLevels) << "the screen fades out first";
    backend.Advance(kFade);
    EXPECT_EQ(SceneName(), scenes::kGame);
    ASSERT_NE(Game::instance, nullptr);
    EXPECT_EQ(Game::Level, 3);
}

TEST_F(LevelsScreen, ALockedLevelCannotBePressed) {
    Open(Difficulty::Classic5);
    // On a fresh start only level 1 is open. Tap returns true here although the button is locked,
    // so the proof lies in the scene, the direction and the missing sound below.
    ASSERT_TRUE(backend.Tap("Level2"));
    backend.Advance(kFade);
    EXPECT_EQ(SceneName(), scenes::kLevels);
    EXPECT_EQ(TheLevels().direction, 0);
    EXPECT_EQ(ButtonSounds(), 0);
}

TEST_F(LevelsScreen, BackFadesToThePackChoice) {
    Open(Difficulty::Bridges5);
    ASSERT_TRUE(backend.Tap("Back"));
    // The direction changes at once, but the scene changes only when the fade has ended.
    EXPECT_EQ(TheLevels().direction, -1);
    EXPECT_EQ(ButtonSounds(), 1);
    backend.Advance(kFade);
    EXPECT_EQ(SceneName(), scenes::kMap);
}

// An assets folder with the shipped scenes, sprites and sounds but only three Greedy6 levels.
class FewLevelFiles {
  protected:
    FewLevelFiles() {
        const std::filesystem::path shipped = CORVELA_ASSETS_DIR;
        // These parts are linked, not copied. "Levels" is left out because it has to be a real
        // folder that holds fewer files than the shipped one.
        for (const char* part : {"scenes", "templates", "sprites", "sounds", "settings.json"}) {
            std::filesystem::create_symlink(shipped / part, folder / part);
        }
        std::filesystem::create_directories(folder / "Levels/Greedy6");
        for (int level = 1; level <= 3; ++level) {
            const std::string name = "10-" + std::to_string(level);
            std::filesystem::copy_file(shipped / "Levels/Greedy6" / name,
                                       folder / "Levels/Greedy6" / name);
        }
    }
    test_support::ScratchDirectory folder;
};

// The order of the bases matters: FewLevelFiles is built first, so the folder is filled before
// LevelsScreen receives its path, and it is destroyed last, after the screen that uses it.
class LevelsWithFewFiles : public FewLevelFiles, public LevelsScreen {
  protected:
    LevelsWithFewFiles() : LevelsScreen(folder.Path()) {}
};

TEST_F(LevelsWithFewFiles, OnlyExistingLevelsGetButtonsAndTheStarsCountThemAll) {
    Open(Difficulty::Greedy6);
    EXPECT_EQ(ButtonCount(), 3);
    // The total comes from the pack's 50 levels of 3 stars, not from the three files present.
    EXPECT_EQ(Text(TheLevels().starsLabel), "0/150");
    EXPECT_EQ(Background(1), "next_level");
}

}  // namespace
}  // namespace corvela::testing
