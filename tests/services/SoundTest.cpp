/*
 * Tests the effects and music players together with the two menu buttons that show their state.
 * Starting the players reads the stored switches, sets the mute and the button sprites, and starts
 * the music; a toggle then updates the store, the mute and the sprite. Most tests use in-memory
 * preferences and a silent audio role that lists what was played. The last one runs the game three
 * times on a database file to show that the switches persist.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "../backends/ScratchDirectory.h"
#include "ServiceTestSupport.h"
#include "platform/ui/Sprite.h"
#include "sqlite/SqlitePreferences.h"

namespace corvela::testing {
namespace {

using backends::PlayedClip;

// The menu's two buttons, showing neither state until a player sets them, and both players.
void MakeButtonsAndPlayers(engine::Engine& engine) {
    // The buttons start with a sprite that stands for neither state, so a later on or off sprite
    // must have been set by a player. They are created before the players and get their frame
    // together with them.
    for (const char* name : {"SoundBtn", "MusicBtn"}) {
        engine.CreateObject(name).AddComponent<ui::Sprite>().SetSpriteName("panel");
    }
    engine.CreateObject("Sound").AddComponent<Sound>();
    engine.CreateObject("Music").AddComponent<Music>();
}

std::string SpriteOf(engine::Engine& engine, std::string_view name) {
    return engine.Find(name)->GetComponent<ui::Sprite>()->SpriteName();
}

class SoundTest : public ServicesTest {
  protected:
    Sound& Effects() { return *Engine().Find("Sound")->GetComponent<Sound>(); }
    Music& Tunes() { return *Engine().Find("Music")->GetComponent<Music>(); }
    void StartPlayers() {
        MakeButtonsAndPlayers(Engine());
        backend.Frame();
    }
};

TEST_F(SoundTest, FirstRunStoresBothSwitchesOnAndMutesNothing) {
    StartPlayers();
    // The fallback of -1 tells a missing key from a stored value, so reading 1 proves that the
    // first run wrote its default.
    EXPECT_EQ(prefs.GetInt("Sound", -1), 1);
    EXPECT_EQ(prefs.GetInt("Music", -1), 1);
    // The sprite names run crosswise: the effects button shows btn_music or nomusic, and the music
    // button shows btn_sound or nosound.
    EXPECT_EQ(SpriteOf(Engine(), "SoundBtn"), "btn_music");
    EXPECT_EQ(SpriteOf(Engine(), "MusicBtn"), "btn_sound");
    EXPECT_FALSE(audio.Effects().Muted());
    EXPECT_FALSE(audio.Music().Muted());
    EXPECT_EQ(Sound::Source, &audio.Effects());
    EXPECT_EQ(Music::Source, &audio.Music());
    EXPECT_EQ(Menu::soundGO, Engine().Find("Sound"));
    EXPECT_EQ(Menu::musicGO, Engine().Find("Music"));
}

TEST_F(SoundTest, EachEffectPlaysItsClipAtItsVolume) {
    const struct {
        void (Sound::*play)();
        const char* clip;
        float volume;
    } cases[] = {
        {&Sound::PlayHint, "sounds/hint", 1.0f},
        {&Sound::PlayStart, "sounds/start", 0.7f},
        {&Sound::PlayWin, "sounds/win", 1.0f},
        {&Sound::PlayButton, "sounds/button", 0.5f},
        {&Sound::PlayStartPath, "sounds/startPath", 0.4f},
        {&Sound::PlayEndPath, "sounds/endPath", 0.4f},
        {&Sound::PlayRemovePath, "sounds/removePath", 1.0f},
    };
    StartPlayers();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clip);
        (Effects().*c.play)();
        // The extra parentheses keep the commas inside the braces from being read as macro
        // argument separators.
        EXPECT_EQ(audio.Effects().Played().back(), (PlayedClip{c.clip, c.volume, false, false}));
    }
    EXPECT_EQ(audio.Music().Played().size(), 1u) << "effects never touch the music source";
}

// Both clips stay in the list of what was played, but the source has one current clip, and the
// later one takes it over.
TEST_F(SoundTest, ASecondEffectCutsTheFirstShort) {
    StartPlayers();
    Effects().PlayStartPath();
    Effects().PlayRemovePath();
    EXPECT_THAT(audio.Effects().Played(),
                ::testing::ElementsAre(PlayedClip{"sounds/startPath", 0.4f, false, false},
                                       PlayedClip{"sounds/removePath", 1.0f, false, false}));
    EXPECT_EQ(audio.Effects().Current(), "sounds/removePath");
}

TEST_F(SoundTest, EffectsOffMuteTheSourceButStillPlay) {
    StartPlayers();
    Effects().OnToggleSound();
    EXPECT_EQ(prefs.GetInt("Sound", -1), 0);
    EXPECT_FALSE(Sound::SoundEnabled);
    EXPECT_EQ(SpriteOf(Engine(), "SoundBtn"), "nomusic");
    Effects().PlayButton();
    // The third value follows the mute: the clip is still handed to the source while effects are
    // off, so switching them back on needs no special handling.
    EXPECT_EQ(audio.Effects().Played().back(), (PlayedClip{"sounds/button", 0.5f, true, false}));

    Effects().OnToggleSound();
    EXPECT_EQ(prefs.GetInt("Sound", -1), 1);
    EXPECT_FALSE(audio.Effects().Muted());
    EXPECT_EQ(SpriteOf(Engine(), "SoundBtn"), "btn_music");
    EXPECT_EQ(SpriteOf(Engine(), "MusicBtn"), "btn_sound") << "the other switch is untouched";
}

TEST_F(SoundTest, MusicLoopsFromTheStartAndMutingDoesNotRestartIt) {
    // Stored before the players start, so the music begins muted. It is started all the same,
    // which is why the toggle below can make it heard without a second entry in the list.
    prefs.SetInt("Music", 0);
    StartPlayers();
    EXPECT_EQ(audio.Music().Played(),
              std::vector<PlayedClip>{(PlayedClip{"sounds/music", 1.0f, true, true})});
    EXPECT_EQ(SpriteOf(Engine(), "MusicBtn"), "nosound");

    Tunes().OnToggleSound();
    EXPECT_FALSE(audio.Music().Muted());
    EXPECT_EQ(audio.Music().Played().size(), 1u);
    EXPECT_EQ(audio.Music().Current(), "sounds/music");
    EXPECT_EQ(prefs.GetInt("Music", -1), 1);

    Tunes().PlayMusic();
    // A direct PlayMusic() adds a new entry whose last value is false, unlike the looping one made
    // at the start.
    EXPECT_EQ(audio.Music().Played().back(), (PlayedClip{"sounds/music", 1.0f, false, false}));
}

TEST_F(SoundTest, ASwitchWorksWithoutItsButton) {
    // No SoundBtn exists here, so the toggle has to store and mute without a sprite to update.
    Engine().CreateObject("Sound").AddComponent<Sound>();
    backend.Frame();
    Effects().OnToggleSound();
    EXPECT_EQ(prefs.GetInt("Sound", -1), 0);
    EXPECT_TRUE(audio.Effects().Muted());
}

// One run of the game on a store file: the players start, then `act` runs.
template <class Act>
void RunGame(const std::filesystem::path& storeFile, Act act) {
    // Puts the switches back to on in memory, so a value that is off in the next run can have come
    // from the file alone.
    ResetServiceStatics();
    backends::HeadlessBackend backend(CORVELA_ASSETS_DIR);
    for (const char* sprite : {"btn_music", "nomusic", "btn_sound", "nosound", "panel"}) {
        backend.Sprites().SetSize(sprite, {80, 80});
    }
    backends::SilentAudio audio;
    // Local to the run, so the store is closed on return and the next run opens the file afresh.
    backends::SqlitePreferences store(storeFile, backend.Log());
    platform::InstallServices({.preferences = &store, .audio = &audio, .log = &backend.Log()});
    MakeButtonsAndPlayers(backend.Engine());
    backend.Frame();
    act(backend.Engine(), audio, store);
}

TEST(SoundRestartTest, BothSwitchesSurviveARestartOfTheGame) {
    test_support::ScratchDirectory folder;
    const auto file = folder / "preferences.db";
    auto find = [](engine::Engine& engine, std::string_view name) -> engine::GameObject& {
        return *engine.Find(name);
    };

    // The first run turns effects off. The second finds that stored, with music still on, and
    // turns music off. The third must find both off, which shows that saving one switch keeps the
    // other.
    RunGame(file, [&](engine::Engine& engine, backends::SilentAudio&, platform::Preferences&) {
        find(engine, "Sound").GetComponent<Sound>()->OnToggleSound();
    });
    RunGame(file, [&](engine::Engine& engine, backends::SilentAudio& audio,
                      platform::Preferences& store) {
        EXPECT_EQ(store.GetInt("Sound", -1), 0);
        EXPECT_TRUE(audio.Effects().Muted());
        EXPECT_EQ(SpriteOf(engine, "SoundBtn"), "nomusic");
        EXPECT_FALSE(audio.Music().Muted());
        EXPECT_EQ(SpriteOf(engine, "MusicBtn"), "btn_sound");
        find(engine, "Music").GetComponent<Music>()->OnToggleSound();
    });
    RunGame(file, [&](engine::Engine& engine, backends::SilentAudio& audio,
                      platform::Preferences& store) {
        EXPECT_EQ(store.GetInt("Music", -1), 0);
        EXPECT_TRUE(audio.Music().Muted());
        EXPECT_EQ(SpriteOf(engine, "MusicBtn"), "nosound");
        EXPECT_TRUE(audio.Effects().Muted());
    });
    // The statics still refer to objects of the last run, which are gone by now, so they are
    // cleared for the tests that follow.
    ResetServiceStatics();
}

}  // namespace
}  // namespace corvela::testing
