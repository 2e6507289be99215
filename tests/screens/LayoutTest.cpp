/*
 * Drives the game's screens and pop-ups through their states and checks the layout of each state
 * in seven screen sizes and two languages. A test brings a screen into a state, calls Look with a
 * name for it, and goes on; Look lets time pass, runs LayoutCheck on the last drawn frame and adds
 * what it finds to a list shared by the whole test. ExpectNoFaults closes the test and reports
 * that list at once, so one faulty state does not hide the later ones. States that are hard to
 * reach by play are opened by calling the screen's methods directly.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "LayoutCheck.h"
#include "MenuTestSupport.h"
#include "localads/VideoScreen.h"
#include "platform/ui/PositionTween.h"
#include "screens/Splash.h"

namespace corvela::testing {
namespace {

// The parameter of every test here: a window size in pixels and the system language.
struct Shape {
    int width;
    int height;
    const char* language;
};

// GoogleTest finds this by its name and argument type, and prints "540x960 en" for a failing
// parameter instead of raw bytes.
void PrintTo(const Shape& s, std::ostream* out) {
    *out << s.width << "x" << s.height << " " << s.language;
}

// The phones people hold, a tablet and two wide windows.
constexpr Shape kShapes[] = {
    {540, 960, "en"},   {1080, 2340, "en"}, {1080, 2400, "en"}, {1080, 2520, "en"},
    {1536, 2048, "en"}, {1920, 1080, "en"}, {2560, 1080, "en"}, {540, 960, "ru"},
    {1080, 2340, "ru"}, {1080, 2400, "ru"}, {1080, 2520, "ru"}, {1536, 2048, "ru"},
    {1920, 1080, "ru"}, {2560, 1080, "ru"},
};

// Holds the chosen shape and gathers the faults of one test; a test that does not end with
// ExpectNoFaults would pass whatever Look finds.
class Layout : public MenuTest, public ::testing::WithParamInterface<Shape> {
  protected:
    Layout() {
        // Size and language are set before a test loads its first scene, so that scene is laid out
        // and worded for them from the start.
        backend.Host().SetScreenSize(GetParam().width, GetParam().height);
        backend.Host().SetSystemLanguage(GetParam().language);
        // With this key Play and the map behave as after the tutorial. The tutorial test deletes
        // it again.
        prefs.SetInt("Tutorialed", 1);
        prefs.SetInt("LastVisitDaily", 0);
    }

    // Checks what is drawn once what was started has settled, as the state `name`.
    void Look(const std::string& name, double settle = kFade) {
        // Time must pass before the check, since the last draw list would otherwise still show the
        // state before the change or the middle of a slide.
        backend.Advance(settle);
        LayoutCheck check(backend.Engine(), backend.LastDrawList());
        for (const std::string& fault : check.Faults()) {
            faults_.push_back(name + " at " + std::to_string(GetParam().width) + "x" +
                              std::to_string(GetParam().height) + " in " + GetParam().language +
                              ": " + fault);
        }
    }

    // Opens a panel by playing its tween, without the conditions under which the game would show
    // it. The slide has only begun on return, so a Look must follow. The fog is switched on when
    // the scene has one, because the panel is to be checked as a player would see it.
    void SlideIn(const char* panel) {
        engine::GameObject* object = backend.Engine().Find(panel);
        ASSERT_NE(object, nullptr) << panel;
        object->GetComponent<ui::PositionTween>()->PlayForward();
        if (engine::GameObject* fog = backend.Engine().Find("FogPanel")) {
            fog->SetActive(true);
        }
    }

    // Joins the findings into one failure message, each on its own line with its state, size and
    // language in front.
    void ExpectNoFaults() {
        std::string all;
        for (const std::string& fault : faults_) {
            all += "\n  " + fault;
        }
        EXPECT_TRUE(faults_.empty()) << faults_.size() << " layout faults:" << all;
    }

    std::vector<std::string> faults_;
};

TEST_P(Layout, SplashFitsWithAndWithoutTheStoreNotice) {
    backend.Engine().LoadScene("splash");
    backend.Frame();
    // The settle time is short because the splash moves on to the menu by itself after its load
    // delay.
    Look("splash", 0.1);
    // The notice is set before the scene is loaded again, so that the splash starts with it.
    prefs.SetStartupNotice(platform::StoreNotice::Repaired);
    backend.Engine().LoadScene("splash");
    backend.Frame();
    Look("splash, store repaired", 0.1);
    prefs.SetStartupNotice(platform::StoreNotice::Lost);
    backend.Engine().LoadScene("splash");
    backend.Frame();
    Look("splash, store lost", 0.1);
    ExpectNoFaults();
}

TEST_P(Layout, MenuAndItsPopUpsFit) {
    StartMenu();
    Look("menu");
    TheMenu().OnSettings();
    Look("menu, settings");
    TheMenu().OnSettingsClose();
    Look("menu, settings closed");
    TheMenu().OnCredits();
    Look("menu, credits");
    TheMenu().OnCloseCredits();
    TheMenu().ShowConsent();
    Look("menu, consent");
    TheMenu().OnConsentYes();
    // The pop-ups are opened one after another in the same scene, so each is closed before the
    // next; a panel left open would be checked along with its successor.
    SlideIn("DailyPanel");
    Look("menu, daily");
    TheMenu().OnOkDaily();
    SlideIn("RatePanel");
    Look("menu, rating");
    TheMenu().OnRateLater();
    Look("menu, rating closed");
    TheMenu().OnShare();
    backend.Advance(0.1);
    Look("menu, share toast");
    TheMenu().OnBackKey();
    backend.Advance(0.1);
    Look("menu, exit toast");
    // Lets the toast and the window for a second back press run out before the lists are opened.
    backend.Advance(3);
    TheMenu().OnLb();
    Look("menu, leaderboard");
    // The back key closes the list of the game services and leaves the menu itself running.
    backend.Engine().Back();
    TheMenu().OnAch();
    Look("menu, achievements");
    backend.Engine().Back();
    ExpectNoFaults();
}

TEST_P(Layout, MapPacksAndSizesFit) {
    // Counts far beyond any the game stores: the labels must still fit.
    prefs.SetInt("Classic5Done", 1000000000);
    prefs.SetInt("Hints", 100000);
    // Three stars on all 150 levels give the longest star count this size can reach, 450.
    for (int level = 1; level <= 150; ++level) {
        prefs.SetInt("Classic5lvl" + std::to_string(level), 3);
    }
    Enter(scenes::kMap);
    Look("map, packs");
    for (const char* pack : {"ClassicCard", "BridgesCard", "GreedyCard"}) {
        Choose(pack);
        Look(std::string("map, sizes of ") + pack);
        // Closes the sizes of this pack, so that the next card can be tapped.
        TheMap().OnBack();
    }
    TheMap().OnShowStore();
    Look("map, hint panel");
    TheMap().OnCloseStore();
    TheMap().ShowRewardedPopup();
    Look("map, reward pop-up");
    ExpectNoFaults();
}

TEST_P(Layout, LevelPagesFit) {
    struct Page {
        Difficulty diff;
        int done;
    };
    // The number done picks the page that opens, at 25 levels a page: 0 opens page 1, 30 page 2,
    // 70 and 74 page 3, and 149 page 6. Together the cases cover the three packs.
    for (const Page page : {Page{Difficulty::Classic5, 0}, Page{Difficulty::Classic7, 70},
                            Page{Difficulty::Classic8, 149}, Page{Difficulty::Bridges6, 74},
                            Page{Difficulty::Greedy8, 30}}) {
        prefs.SetInt(std::string(DifficultyName(page.diff)) + "Done", page.done);
        for (int level = 1; level <= page.done; ++level) {
            // Gives one, two and three stars in turn: level 1 gets 2, level 2 gets 3 and level 3
            // gets 1.
            prefs.SetInt(std::string(DifficultyName(page.diff)) + "lvl" + std::to_string(level),
                         1 + level % 3);
        }
        // The levels scene reads this static when it starts, so it has to be set before Enter.
        Levels::Diff = page.diff;
        Enter(scenes::kLevels);
        Look("levels " + std::string(DifficultyName(page.diff)) + " page " +
             std::to_string(TheLevels().page));
    }
    TheLevels().OnShowStore();
    Look("levels, hint panel");
    ExpectNoFaults();
}

// Every step says in words what it shows, besides fitting.
TEST_P(Layout, TutorialStepsFitAndSayWhatTheyMean) {
    // Undoes the constructor's setting; without this the first level would open with no tutorial
    // steps.
    prefs.DeleteKey("Tutorialed");
    Open(Difficulty::Classic5, 1);
    backend.Advance(kFade);
    Game& game = Screen();
    // Joins the text that the last frame drew under the named panel and says whether it is longer
    // than a bare button caption. It reads the draw list, so it must come after the Look of that
    // step. A panel that does not exist matches no object, which gives an empty text and a failed
    // expectation.
    const auto words = [&](const char* step) {
        const engine::GameObject* panel = backend.Engine().Find(step);
        std::string text;
        for (const engine::DrawItem& item : backend.LastDrawList().items) {
            const auto* label = std::get_if<engine::LabelItem>(&item.content);
            bool inside = false;
            for (const engine::GameObject* o = item.object; o != nullptr; o = o->Parent()) {
                inside = inside || o == panel;
            }
            if (label != nullptr && inside) {
                for (const auto& line : label->lines) {
                    for (const engine::TextRun& run : line) {
                        text += run.text;
                    }
                }
            }
        }
        // "OK" on its button is not an explanation.
        return text.size() > 12;
    };
    Look("game, tutorial step 1");
    EXPECT_TRUE(words("Step1"));
    game.OnOkStep1();
    Look("game, tutorial step 2");
    EXPECT_TRUE(words("Step2"));
    // In play this step follows a drawn path. Calling it directly, as with step 5 below, keeps the
    // test to the layout.
    game.ShowStep3();
    Look("game, tutorial step 3");
    EXPECT_TRUE(words("Step3"));
    game.OnOkStep3();
    Look("game, tutorial step 4");
    EXPECT_TRUE(words("Step4"));
    game.ShowStep5();
    Look("game, tutorial step 5");
    EXPECT_TRUE(words("Step5")) << "three stars and no words";
    game.OnOkStep5();
    Look("game, tutorial step 6");
    EXPECT_TRUE(words("Step6")) << "a restart icon and no words";
    ExpectNoFaults();
}

TEST_P(Layout, PlayScreenOfEverySizeAndItsPopUpsFit) {
    // Covers the four board sizes, 5 to 8, and the three packs without opening every combination.
    for (const Difficulty diff :
         {Difficulty::Classic5, Difficulty::Bridges6, Difficulty::Greedy7, Difficulty::Classic8}) {
        Open(diff, 1);
        FinishSearch();
        Look("game " + std::string(DifficultyName(diff)));
    }
    Screen().OnShowStore();
    Look("game, hint panel");
    Screen().OnCloseStore();
    Screen().ShowRewardedPopup();
    Look("game, reward pop-up");
    Screen().OnCloseRewarded();
    backends::VideoScreen::Show(backend.Engine(), 5, {}, {});
    Look("game, video stand-in", 1.5);
    // The video screen is removed by hand, since it would otherwise lie over the rating panel
    // checked next.
    backend.Engine().Destroy(*backend.Engine().Find(backends::VideoScreen::kObjectName));
    SlideIn("RatePanel");
    Look("game, rating");
    Screen().OnRateLater();
    Open(Difficulty::Classic6, 2);
    PlayFirstSolution();
    backend.Advance(2);
    Look("game, level complete");
    ExpectNoFaults();
}

// The strip that says progress is not saved covers no control and fits its words, on the
// screens and with the pop-ups it is drawn over.
TEST_P(Layout, TheNoticeThatProgressIsNotSavedFits) {
    // Set before the menu starts, and kept for the whole test, so each screen is entered with
    // saving already failing.
    prefs.SetWritesFailing(true);
    StartMenu();
    Look("menu, not saving");
    TheMenu().OnBackKey();
    backend.Advance(0.1);
    Look("menu, exit toast, not saving");
    Enter(scenes::kMap);
    Look("map, not saving");
    Choose("ClassicCard");
    Look("map sizes, not saving");
    TheMap().OnShowStore();
    Look("map, hint panel, not saving");
    Levels::Diff = Difficulty::Classic5;
    Enter(scenes::kLevels);
    Look("levels, not saving");
    for (const Difficulty diff : {Difficulty::Classic5, Difficulty::Greedy8}) {
        Open(diff, 1);
        FinishSearch();
        Look("game " + std::string(DifficultyName(diff)) + ", not saving");
    }
    Screen().ShowRewardedPopup();
    Look("game, reward pop-up, not saving");
    Screen().OnCloseRewarded();
    Open(Difficulty::Classic6, 2);
    PlayFirstSolution();
    backend.Advance(2);
    Look("game, level complete, not saving");
    // Guards the checks above: without the strip there would be nothing to cover a control, and
    // they would pass while proving nothing.
    ASSERT_NE(backend.Engine().Find("SaveStrip"), nullptr);
    EXPECT_TRUE(backend.Engine().Find("SaveStrip")->ActiveInHierarchy());
    ExpectNoFaults();
}

// Test names may hold only letters, digits and underscores, hence "540x960_en". Names must also be
// unique, so a size and language pair may stand in kShapes once.
std::string ShapeName(const ::testing::TestParamInfo<Shape>& shape) {
    return std::to_string(shape.param.width) + "x" + std::to_string(shape.param.height) + "_" +
           shape.param.language;
}

INSTANTIATE_TEST_SUITE_P(Shapes, Layout, ::testing::ValuesIn(kShapes), ShapeName);

}  // namespace
}  // namespace corvela::testing
