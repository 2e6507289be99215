/*
 * Drives the main menu by its named objects and checks what it leaves behind: stored preferences,
 * sounds played, log lines, pages opened and the phone's share record. StartMenu loads the menu
 * and can be called again in one test to stand for a new start; the store keeps its values across
 * such calls, and so do static members such as Menu::exitCounter until the menu resets them.
 * Preferences, country and settings are therefore set before StartMenu, which acts on them. Fades,
 * slides and toasts are stepped with backend.Advance.
 */
#include <gtest/gtest.h>

#include "MenuTestSupport.h"

namespace corvela::testing {
namespace {

constexpr float kSlidIn = 20;
constexpr float kSlidOut = -1000;

// Gives an empty string when nothing was played, because back() on an empty list is undefined.
std::string LastClip(const backends::SilentSource& source) {
    return source.Played().empty() ? "" : source.Played().back().clip;
}

TEST_F(MenuTest, PlayLeadsIntoTheTutorialLevelUntilItIsDone) {
    struct Case {
        bool tutorialed;
        const char* scene;
    };
    for (const Case& c : {Case{false, "game"}, Case{true, "map"}}) {
        SCOPED_TRACE(c.scene);
        prefs.DeleteKey("Tutorialed");
        if (c.tutorialed) {
            prefs.SetInt("Tutorialed", 1);
        }
        // Seeded with a value the tutorial does not pick, so that its change to Classic5 and the
        // map's lack of change can both be seen.
        Game::Diff = Difficulty::Greedy7;
        StartMenu();
        // The end of the fade-in changed nothing.
        EXPECT_EQ(backend.Engine().SceneName(), "menu");
        ASSERT_TRUE(TapObject("PlayBtn"));
        EXPECT_FALSE(TheMenu().back);
        EXPECT_EQ(LastClip(audio.Effects()), "sounds/button");
        EXPECT_EQ(backend.Engine().SceneName(), "menu") << "it fades out first";
        backend.Advance(0.5);
        // Arrival counts in two ways: the scene is current, or a log line names it, such as scene
        // 'map'.
        const bool reached = backend.Engine().SceneName() == c.scene ||
                             Logged(std::string("scene '") + c.scene + "'");
        EXPECT_TRUE(reached);
        if (!c.tutorialed) {
            EXPECT_EQ(Game::Diff, Difficulty::Classic5);
            EXPECT_EQ(Game::Level, 1);
        } else {
            EXPECT_EQ(Game::Diff, Difficulty::Greedy7) << "the map chooses";
        }
    }
}

// Unlike Play, this button ignores the stored Tutorialed flag and has no fade: the scene is
// already game right after the tap, without any Advance.
TEST_F(MenuTest, TheTutorialButtonOpensTheFirstLevelAtOnce) {
    Game::Diff = Difficulty::Bridges8;
    prefs.SetInt("Tutorialed", 1);
    StartMenu();
    ASSERT_TRUE(TapObject("TutorialBtn"));
    EXPECT_EQ(backend.Engine().SceneName(), "game");
    EXPECT_EQ(Game::Diff, Difficulty::Classic5);
    EXPECT_EQ(Game::Level, 1);
}

TEST_F(MenuTest, EveryStartBindsThePlayersAgainByName) {
    StartMenu();
    EXPECT_EQ(Menu::soundGO, backend.Engine().Find("Sound"));
    EXPECT_EQ(Menu::musicGO, backend.Engine().Find("Music"));
    // Undoes the first start's bindings and puts a wrong sprite on the button, so the checks after
    // the second StartMenu pass only if it sets them again.
    Sound::Source = nullptr;
    Music::Source = nullptr;
    Menu::soundGO = nullptr;
    Object("MusicBtn").GetComponent<ui::Sprite>()->SetSpriteName("panel");
    StartMenu();
    EXPECT_EQ(Menu::soundGO, backend.Engine().Find("Sound"));
    EXPECT_EQ(Sound::Source, &audio.Effects());
    EXPECT_EQ(Music::Source, &audio.Music());
    EXPECT_EQ(SpriteOf("MusicBtn"), "btn_sound");
}

TEST_F(MenuTest, TheSettingsSwitchSoundAndMusicAfterTheButtonSound) {
    StartMenu();
    ASSERT_TRUE(TapObject("SettingsBtn"));
    backend.Advance(1);
    EXPECT_TRUE(ShownByName("FogPanel"));
    EXPECT_FLOAT_EQ(HeightOf("StgPanel"), kSlidIn);

    ASSERT_TRUE(TapObject("SoundBtn"));
    // The click is heard: it plays before the effects go quiet.
    ASSERT_FALSE(audio.Effects().Played().empty());
    EXPECT_EQ(audio.Effects().Played().back(),
              (backends::PlayedClip{"sounds/button", 0.5f, false, false}));
    EXPECT_TRUE(audio.Effects().Muted());
    // The default of -1 tells a stored 0 from a key that was not written.
    EXPECT_EQ(prefs.GetInt("Sound", -1), 0);
    EXPECT_EQ(SpriteOf("SoundBtn"), "nomusic");

    ASSERT_TRUE(TapObject("MusicBtn"));
    EXPECT_TRUE(audio.Music().Muted());
    EXPECT_EQ(prefs.GetInt("Music", -1), 0);
    EXPECT_EQ(SpriteOf("MusicBtn"), "nosound");

    ASSERT_TRUE(TapObject("StgClose"));
    backend.Advance(1);
    EXPECT_FALSE(ShownByName("FogPanel"));
    EXPECT_FLOAT_EQ(HeightOf("StgPanel"), kSlidOut);

    // Both stay off at the next start.
    StartMenu();
    EXPECT_EQ(SpriteOf("SoundBtn"), "nomusic");
    EXPECT_EQ(SpriteOf("MusicBtn"), "nosound");
}

TEST_F(MenuTest, TheCreditsAreCountedForTheAchievementOnlyTheFirstTime) {
    StartMenu();
    ASSERT_TRUE(TapObject("CreditsBtn"));
    EXPECT_TRUE(ShownByName("CreditsPanel"));
    EXPECT_EQ(prefs.GetInt("CreditsSeen"), 1);
    EXPECT_EQ(prefs.GetInt("CreditsAch"), 1);
    ASSERT_TRUE(TapObject("CreditsClose"));
    EXPECT_FALSE(ShownByName("CreditsPanel"));

    // CreditsSeen stays at 1 while only the achievement key goes. A menu that checked on each
    // opening would write CreditsAch again.
    prefs.DeleteKey("CreditsAch");
    ASSERT_TRUE(TapObject("CreditsBtn"));
    EXPECT_TRUE(ShownByName("CreditsPanel"));
    EXPECT_FALSE(prefs.HasKey("CreditsAch")) << "no second check";
    EXPECT_EQ(prefs.GetInt("CreditsSeen"), 1);
}

TEST_F(MenuTest, TheGameServiceListsOpenFromTheMenu) {
    StartMenu();
    backend.Advance(0.2);  // the sign-in completes
    ASSERT_TRUE(TapObject("LeaderboardBtn"));
    backend.Advance(0.1);
    EXPECT_NE(backend.Engine().Find("GamesScreen"), nullptr);
}

TEST_F(MenuTest, ShareSendsTheMessageAndTheAchievementFollowsTheReturn) {
    backend.Phone().SetSharesByClipboard(true);
    StartMenu();
    ASSERT_TRUE(TapObject("ShareBtn"));
    ASSERT_EQ(backend.Phone().Shared().size(), 1U);
    const platform::ShareMessage& message = backend.Phone().Shared().front();
    EXPECT_EQ(message.subject, "Corvela");
    EXPECT_EQ(message.title, "Corvela");
    EXPECT_EQ(message.text,
              "New original puzzle 'Corvela'. You should try it too! "
              "#Corvela#Android#Puzzle" +
                  DeploymentSettings(backend.Engine()).storePageUrl);
    EXPECT_EQ(prefs.GetInt("Shared"), 1);
    EXPECT_TRUE(TheMenu().shared);
    // Where the share only copies the text, the player is told so.
    EXPECT_TRUE(ShownByName("Toast"));
    EXPECT_EQ(TextOf("toastLbl"), Localizations::Text("sharedToClipboard"));
    EXPECT_FALSE(prefs.HasKey("SharedAch")) << "not before the application comes back";

    // Going to the background grants nothing; coming back does, and it also clears shared. Each
    // switch is followed by a frame, which lets the menu notice it.
    backend.Engine().SetInBackground(true);
    backend.Frame();
    EXPECT_FALSE(prefs.HasKey("SharedAch"));
    backend.Engine().SetInBackground(false);
    backend.Frame();
    EXPECT_EQ(prefs.GetInt("SharedAch"), 1);
    EXPECT_FALSE(TheMenu().shared);

    backend.Advance(Menu::kToastTime);
    EXPECT_FALSE(ShownByName("Toast"));
}

// A full disk: the store keeps what it could not write; the player is told, in the menu's
// toast, before quitting loses it.
TEST_F(MenuTest, TheMenuSaysWhenProgressCannotBeSaved) {
    // The working store goes first to show that a plain start brings no toast. Failure is switched
    // on before StartMenu because the menu reports it as it starts.
    for (const bool failing : {false, true}) {
        SCOPED_TRACE(failing);
        prefs.SetWritesFailing(failing);
        StartMenu();
        EXPECT_EQ(ShownByName("Toast"), failing);
        if (failing) {
            EXPECT_EQ(TextOf("toastLbl"), Localizations::Text("cannotSave"));
        }
    }
}

TEST_F(MenuTest, AShareSheetNeedsNoToast) {
    StartMenu();
    ASSERT_TRUE(TapObject("ShareBtn"));
    EXPECT_EQ(backend.Phone().Shared().size(), 1U);
    EXPECT_FALSE(ShownByName("Toast"));
}

TEST_F(MenuTest, TheBackKeyQuitsOnASecondPressWithinTwoSeconds) {
    StartMenu();
    backend.Engine().Back();
    backend.Frame();
    EXPECT_FALSE(backend.Host().QuitRequested());
    EXPECT_TRUE(ShownByName("Toast"));
    EXPECT_EQ(TextOf("toastLbl"), "Press again to exit");
    EXPECT_EQ(Menu::exitCounter, 1);

    // Just past the window the count falls from 1 to 0 and the toast goes, so the next press is a
    // first one again; a press 1.5 seconds after that one then quits.
    backend.Advance(Menu::kExitWindow + 0.1);  // too late: it starts over
    EXPECT_EQ(Menu::exitCounter, 0);
    EXPECT_FALSE(ShownByName("Toast"));
    backend.Engine().Back();
    backend.Advance(1.5);
    EXPECT_FALSE(backend.Host().QuitRequested());
    backend.Engine().Back();
    EXPECT_TRUE(backend.Host().QuitRequested());
}

// exitCounter is static and survives a reload. Without the reset, one press before the reload and
// one after it would add up to a quit.
TEST_F(MenuTest, EveryStartOfTheMenuResetsTheExitCount) {
    StartMenu();
    backend.Engine().Back();
    EXPECT_EQ(Menu::exitCounter, 1);
    StartMenu();
    EXPECT_EQ(Menu::exitCounter, 0);
    backend.Engine().Back();
    EXPECT_FALSE(backend.Host().QuitRequested());
}

TEST_F(MenuTest, TheLinksOpenTheAddressesOfTheSettings) {
    StartMenu();
    const GameSettings& settings = DeploymentSettings(backend.Engine());
    TheMenu().OnPartners();
    TheMenu().OnPolicy();
    ASSERT_TRUE(TapObject("PolicyBtn"));
    EXPECT_EQ(backend.Host().OpenedUrls(),
              (std::vector<std::string>{settings.adPartnersUrl, settings.adDataPolicyUrl,
                                        settings.privacyPolicyUrl}));
    ASSERT_TRUE(TapObject("RateBtn"));
    EXPECT_EQ(backend.Phone().StorePages(), std::vector<std::string>{settings.packageId});
    EXPECT_FALSE(prefs.HasKey("Rated")) << "the menu's own rate button is no answer";
}

TEST_F(MenuTest, AMissingOrMalformedAddressOpensNothingAndIsLogged) {
    // A copy is changed and then installed before the menu starts. The four values cover an empty
    // address, a scheme that is not a web one, an https address with no host and an empty package
    // id; each must leave a log line and open nothing.
    GameSettings settings = DeploymentSettings(backend.Engine());
    settings.adPartnersUrl = "";
    settings.adDataPolicyUrl = "javascript:alert(1)";
    settings.privacyPolicyUrl = "https:///no-host";
    settings.packageId = "";
    InstallGameSettings(settings);
    StartMenu();
    TheMenu().OnPartners();
    TheMenu().OnPolicy();
    TheMenu().OnPolicyMy();
    TheMenu().OnRate();
    EXPECT_TRUE(backend.Host().OpenedUrls().empty());
    EXPECT_TRUE(backend.Phone().StorePages().empty());
    EXPECT_TRUE(Logged("no web address for the advertising partners page: ''"));
    EXPECT_TRUE(Logged("javascript:alert(1)"));
    EXPECT_TRUE(Logged("https:///no-host"));
    EXPECT_TRUE(Logged("store page"));
}

TEST_F(MenuTest, LoadingTheMenuAgainKeepsOneOfEachPersistentObject) {
    StartMenu();
    engine::GameObject* services = backend.Engine().Find("Services");
    for (int i = 0; i < 3; ++i) {
        StartMenu();
    }
    int kept = 0;
    for (const auto& top : backend.Engine().GetWorld().Roots()) {
        // Roots marked as destroyed are skipped, so a duplicate that was removed during loading
        // does not count. Four starts in all must leave one.
        kept += top->Name() == "Services" && !top->IsDestroyed() ? 1 : 0;
    }
    EXPECT_EQ(kept, 1);
    EXPECT_EQ(backend.Engine().Find("Services"), services) << "the first one stays";
    EXPECT_EQ(Menu::soundGO, services->FindChild("Sound"));
}

// One start of the menu under given conditions. An empty country stands for a failed country
// query, an empty fromEeaBefore for a key that was not stored yet, and a fromEea of -1 for one
// still absent afterwards.
struct ConsentCase {
    const char* name;
    std::optional<std::string> country;
    std::optional<int> fromEeaBefore;
    bool answeredBefore;
    int fromEea;
    bool asked;
    const char* logLine;
};

// GoogleTest finds this overload through the type's namespace and prints the case name in failures
// instead of the raw bytes.
void PrintTo(const ConsentCase& c, std::ostream* out) {
    *out << c.name;
}

class Consent : public MenuTest, public ::testing::WithParamInterface<ConsentCase> {};

TEST_P(Consent, IsAskedInTheEconomicAreaUntilAnswered) {
    const ConsentCase& c = GetParam();
    backend.Phone().SetCountry(c.country);
    if (c.fromEeaBefore) {
        prefs.SetInt("FromEEA", *c.fromEeaBefore);
    }
    if (c.answeredBefore) {
        prefs.SetInt("EAAConsented", 1);
    }
    StartMenu();
    EXPECT_EQ(prefs.GetInt("FromEEA", -1), c.fromEea);
    EXPECT_EQ(ShownByName("ConsentPanel"), c.asked);
    EXPECT_EQ(ShownByName("FogPanel"), c.asked);
    EXPECT_TRUE(Logged(c.logLine)) << c.logLine;
}

// A lower-case code is upper-cased: gb is logged as GB and stores 1. A successful query replaces
// the stored value, so us turns 1 into 0 and asks nothing. A failed query leaves it alone: a
// stored 1 still leads to the question, while with nothing stored it stays at -1 and the player is
// not asked. DE stores 1 but brings no question because an answer exists.
INSTANTIATE_TEST_SUITE_P(
    Countries, Consent,
    ::testing::Values(
        ConsentCase{"LowerCaseGb", "gb", std::nullopt, false, 1, true, "country: GB"},
        ConsentCase{"Slovakia", "SK", std::nullopt, false, 1, true, "country: SK"},
        ConsentCase{"OutsideTheList", "us", 1, false, 0, false, "country: US"},
        ConsentCase{"Switzerland", "CH", std::nullopt, false, 0, false, "country: CH"},
        ConsentCase{"AFailedQueryKeepsWhatWasStored", std::nullopt, 1, false, 1, true, "Error"},
        ConsentCase{"AFailedFirstQuery", std::nullopt, std::nullopt, false, -1, false, "Error"},
        ConsentCase{"AnsweredOnceNeverAgain", "DE", std::nullopt, true, 1, false, "country: DE"}),
    [](const ::testing::TestParamInfo<ConsentCase>& param) {
        return std::string(param.param.name);
    });

TEST_F(MenuTest, TheConsentAnswerIsStoredForGood) {
    struct Case {
        const char* button;
        int npa;
    };
    for (const Case& c : {Case{"ConsentNoBtn", 1}, Case{"ConsentYesBtn", 0}}) {
        SCOPED_TRACE(c.button);
        // Removes the answer given in the round before; otherwise the panel would not open for the
        // second button.
        prefs.DeleteKey("EAAConsented");
        backend.Phone().SetCountry("FR");
        StartMenu();
        ASSERT_TRUE(ShownByName("ConsentPanel"));
        EXPECT_NE(TextOf("consentText"), "");
        ASSERT_TRUE(TapObject(c.button));
        EXPECT_FALSE(ShownByName("ConsentPanel"));
        EXPECT_FALSE(ShownByName("FogPanel"));
        EXPECT_EQ(prefs.GetInt("EAAConsented"), 1);
        EXPECT_EQ(prefs.GetInt("NPA", -1), c.npa);
        EXPECT_EQ(Admob::NPA, c.npa == 1) << "the advertising hears it at once";
        // A second start with FR still set shows that the stored answer, not the country, ends the
        // asking.
        StartMenu();
        EXPECT_FALSE(ShownByName("ConsentPanel"));
    }
}

}  // namespace
}  // namespace corvela::testing
