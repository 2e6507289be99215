/*
 * Starts the splash scene on the headless backend and follows it until the menu replaces it,
 * checking the texts shown and the time taken. The fixture's constructor installs the services,
 * registers the components and requests the scene; the first Frame in a test then puts it in place
 * and starts the splash. The menu's arrival is recognised by a line in the log, which keeps
 * growing during a test.
 */
#include <gtest/gtest.h>

#include <string>

#include "fake/MemoryPreferences.h"
#include "fake/SilentAudio.h"
#include "game/GameComponents.h"
#include "headless/HeadlessBackend.h"
#include "platform/PlatformServices.h"
#include "platform/ui/Label.h"
#include "screens/Splash.h"
#include "services/Localizations.h"

namespace corvela {
namespace {

// The real splash scene on the headless backend, with the game's types and in-memory roles.
class SplashTest : public ::testing::Test {
  protected:
    // The language is set and the services are installed before the scene is requested, because
    // the splash picks its text and string table when it starts.
    explicit SplashTest(const std::string& language = "en") : backend(CORVELA_ASSETS_DIR) {
        backend.Host().SetSystemLanguage(language);
        platform::PlatformServices services;
        services.preferences = &preferences;
        services.audio = &audio;
        services.log = &backend.Log();
        services.phone = &backend.Phone();
        services.calendar = &backend.Calendar();
        platform::InstallServices(services);
        RegisterGameComponents(backend.Engine().Registry());
        backend.Engine().LoadScene("splash");
    }
    // The installed services point at this fixture's members, so they are withdrawn here, before
    // those members are destroyed.
    ~SplashTest() override { platform::InstallServices({}); }

    std::string LoadingText() {
        engine::GameObject* label = backend.Engine().Find("Label");
        return label != nullptr && label->GetComponent<ui::Label>() != nullptr
                   ? label->GetComponent<ui::Label>()->Text()
                   : "(no label)";
    }

    // Every start of the menu asks the device's country and logs it.
    int MenuLoads() {
        // Counts over the whole log, so a test that passes through several menus must compare with
        // an earlier count.
        int loads = 0;
        for (const std::string& line : backend.Log().Lines()) {
            loads += line.starts_with("country: ") ? 1 : 0;
        }
        return loads;
    }

    // Declared ahead of the backend, so that the preferences and the audio are destroyed after it.
    backends::MemoryPreferences preferences;
    backends::SilentAudio audio;
    backends::HeadlessBackend backend;
};

struct LanguageCase {
    const char* language;
    const char* loadingText;
    const char* exitText;  // of the string table the language chose
};

class SplashLanguageTest : public SplashTest, public ::testing::WithParamInterface<LanguageCase> {
  protected:
    SplashLanguageTest() : SplashTest(GetParam().language) {}
};

TEST_P(SplashLanguageTest, ShowsTheLoadingTextOfTheSystemsLanguage) {
    backend.Frame();
    ASSERT_EQ(backend.Engine().SceneName(), "splash");
    ASSERT_NE(Splash::instance, nullptr);
    EXPECT_EQ(LoadingText(), GetParam().loadingText);
}

TEST_P(SplashLanguageTest, TheStringTablesAreReadyWhenTheSplashStarts) {
    backend.Frame();
    ASSERT_FALSE(Localizations::Strings.empty());
    EXPECT_EQ(Localizations::Text("againToExit"), GetParam().exitText);
}

// Ukrainian shares the Russian texts, while Polish and Belarusian get the English ones.
INSTANTIATE_TEST_SUITE_P(
    Languages, SplashLanguageTest,
    ::testing::Values(LanguageCase{"ru", "Загрузка...", "Нажмите еще раз, чтобы выйти"},
                      LanguageCase{"uk", "Загрузка...", "Нажмите еще раз, чтобы выйти"},
                      LanguageCase{"en", "Loading...", "Press again to exit"},
                      LanguageCase{"pl", "Loading...", "Press again to exit"},
                      LanguageCase{"be", "Loading...", "Press again to exit"}));

// A store that found its file damaged at start is told to the player here, once, long
// enough to be read.
TEST_F(SplashTest, ADamagedStoreIsToldBeforeTheMenu) {
    // The texts are fragments of the full notice, so the rest of its wording may change freely.
    struct Case {
        platform::StoreNotice notice;
        const char* language;
        const char* text;
    };
    for (const Case& c : {Case{platform::StoreNotice::Repaired, "en", "has been repaired"},
                          Case{platform::StoreNotice::Lost, "en", "starts afresh"},
                          Case{platform::StoreNotice::Repaired, "ru", "восстановлены"},
                          Case{platform::StoreNotice::Restored, "en", "last good copy"},
                          Case{platform::StoreNotice::Restored, "ru", "целая копия"}}) {
        SCOPED_TRACE(c.text);
        backend.Host().SetSystemLanguage(c.language);
        // The notice is set anew for each case and before the load, so that the splash finds it at
        // its start.
        preferences.SetStartupNotice(c.notice);
        backend.Engine().LoadScene("splash");
        backend.Frame();
        // Earlier cases have already loaded the menu, so only the difference from this count
        // matters.
        const int loadsBefore = MenuLoads();
        EXPECT_NE(LoadingText().find(c.text), std::string::npos) << LoadingText();
        // Without a notice the menu would have loaded by now; the further wait of kNoticeDelay is
        // what brings it.
        backend.Advance(Splash::kLoadDelay + 0.1);
        EXPECT_EQ(MenuLoads(), loadsBefore) << "gone before it could be read";
        backend.Advance(Splash::kNoticeDelay);
        EXPECT_EQ(MenuLoads(), loadsBefore + 1);
    }
}

TEST_F(SplashTest, LoadsTheMenuOnceHalfASecondAfterItStarts) {
    backend.Frame();  // the scene is put in place and the splash starts
    const double started = backend.Engine().GetTime().now;
    // The limit of 2 seconds of engine time ends the loop if the menu does not load, and the
    // assertion below then reports it.
    while (MenuLoads() == 0 && backend.Engine().GetTime().now < 2) {
        backend.Frame();
    }
    ASSERT_EQ(MenuLoads(), 1);
    const double after = backend.Engine().GetTime().now - started;
    EXPECT_GE(after, Splash::kLoadDelay - 1e-6);
    // Time advances in whole frames, so the load may come up to one frame after the delay; 1e-6
    // absorbs rounding.
    EXPECT_LT(after, Splash::kLoadDelay + backends::HeadlessBackend::kFrame + 1e-6);

    // The menu has replaced the splash, which asks no second time.
    backend.Advance(3);
    EXPECT_EQ(MenuLoads(), 1);
    EXPECT_EQ(backend.Engine().SceneName(), "menu");
    EXPECT_EQ(Splash::instance, nullptr);
}

TEST_F(SplashTest, TheBackKeyChangesNothing) {
    backend.Frame();
    for (int i = 0; i < 3; ++i) {
        backend.Engine().Back();
        backend.Frame();
    }
    EXPECT_EQ(backend.Engine().SceneName(), "splash");
    EXPECT_EQ(LoadingText(), "Loading...");
    EXPECT_EQ(MenuLoads(), 0);
    // The back keys neither cancelled the pending load nor caused a second one: the menu still
    // arrives once.
    backend.Advance(Splash::kLoadDelay);
    EXPECT_EQ(MenuLoads(), 1);
}

}  // namespace
}  // namespace corvela
