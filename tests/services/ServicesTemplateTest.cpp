/*
 * Brings the shipped services template into a headless engine, as a scene would, and checks what
 * its objects leave in the statics, the stores and the audio roles. Bringing it twice stands for a
 * change of scene, where the first set of objects must survive and the second must disappear.
 */
#include <gtest/gtest.h>

#include "ServiceTestSupport.h"

namespace corvela::testing {
namespace {

class ServicesTemplateTest : public ServicesTest {
  protected:
    // Marks the online check as already done, so the template's controller does not request the
    // check page.
    ServicesTemplateTest() { OnlineState::InternetChecked = true; }

    // What a scene that includes the template brings.
    void BringServices() {
        engine::GameObject* pattern = Engine().Template("services");
        ASSERT_NE(pattern, nullptr);
        Engine().Instantiate(*pattern, nullptr);
        backend.Frame();
    }
    // Walks the whole world because Find returns a single object and could not reveal a duplicate.
    int LiveObjectsNamed(std::string_view name) {
        int count = 0;
        Engine().GetWorld().Walk([&](const engine::GameObject& object) {
            count += object.Name() == name ? 1 : 0;
            return true;
        });
        return count;
    }
};

TEST_F(ServicesTemplateTest, TheShippedTemplatesLoad) {
    EXPECT_EQ(Engine().CheckTemplate("services"), "");
    EXPECT_EQ(Engine().CheckTemplate("games_screen"), "");
}

TEST_F(ServicesTemplateTest, ThePersistentObjectsStartAndAreKeptOnce) {
    // The language is set before the template arrives, because the strings are expected in it
    // after the first frame.
    backend.Host().SetSystemLanguage("ru");
    BringServices();
    EXPECT_EQ(Localizations::Strings.at("moves"), "Ходы:");
    EXPECT_EQ(Sound::Source, &audio.Effects());
    EXPECT_EQ(audio.Music().Current(), "sounds/music");
    EXPECT_EQ(prefs.GetInt("Sound", -1), 1);
    ASSERT_NE(GameCenterAI::instance, nullptr);
    engine::GameObject* first = Engine().Find("Services");

    BringServices();  // the next scene brings its own copy, which removes itself
    for (const char* name : {"Services", "Localizations", "Sound", "Music", "GameCenterAI"}) {
        EXPECT_EQ(LiveObjectsNamed(name), 1) << name;
    }
    EXPECT_EQ(Engine().Find("Services"), first);
    EXPECT_EQ(Menu::soundGO, Engine().Find("Sound"));
    EXPECT_EQ(audio.Music().Played().size(), 1u) << "the copy did not start the music again";
}

TEST_F(ServicesTemplateTest, WithoutInstalledSettingsTheShippedFileIsUsed) {
    // The base fixture installed test settings; dropping them makes the services fall back to the
    // deployment's own file.
    ResetGameSettings();
    BringServices();
    const GameSettings& shipped = DeploymentSettings(Engine());
    EXPECT_EQ(GameCenterAI::leaderboardId, shipped.leaderboardId);
    EXPECT_EQ(GameCenterAI::AchievementId("FanAch"), shipped.AchievementId("FanAch"));
    EXPECT_NE(Localizations::Strings.at("graphics").find(shipped.credits.graphics),
              std::string::npos);
    EXPECT_FALSE(backend.Log().Contains("settings.json"));
}

}  // namespace
}  // namespace corvela::testing
