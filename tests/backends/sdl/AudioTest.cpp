/*
 * Plays clips through SdlAudio and asks SDL_mixer itself what is playing and how loud, so the
 * results do not depend on the wrapper's own account. AudioDriverVariable selects the driver
 * before the audio device is opened, and RecordingLog keeps the messages for checking. Effects
 * share one mixer channel and music has a separate stream, so the tests look at each with its own
 * mixer calls. The mixer's state is global to the process, so only one SdlAudio should exist at a
 * time.
 */
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

#include "fake/RecordingLog.h"
#include "sdl/SdlAudio.h"

namespace corvela::backends {
namespace {

// SDL_AUDIODRIVER for one test, put back afterwards; the dummy driver needs no sound card.
class AudioDriverVariable {
  public:
    explicit AudioDriverVariable(const char* driver) {
        if (const char* value = std::getenv("SDL_AUDIODRIVER")) {
            saved_ = value;
        }
        setenv("SDL_AUDIODRIVER", driver, 1);
        // SDL may hold a hint value set earlier in the process; the reset makes it take the value
        // from the variable again.
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    }
    ~AudioDriverVariable() {
        if (saved_) {
            setenv("SDL_AUDIODRIVER", saved_->c_str(), 1);
        } else {
            unsetenv("SDL_AUDIODRIVER");
        }
        // Comes after the variable is restored, since the reset reads the environment as it is at
        // that moment.
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    }

  private:
    std::optional<std::string> saved_;
};

// Converts a 0 to 1 volume to the mixer's 0 to 128 scale, rounding to the nearest step: 0.4 gives
// 51.2 and so 51, 0.6 gives 76.8 and so 77, where cutting off would give 76.
int ExpectedVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

// The order of the members matters. The driver must be chosen before `audio` opens the device, and
// since members are destroyed in reverse, `audio` goes first, while the log and the driver setting
// are still there.
class SdlAudioTest : public ::testing::Test {
  protected:
    AudioDriverVariable driver{"dummy"};
    RecordingLog log;
    SdlAudio audio{CORVELA_ASSETS_DIR, log};
};

TEST(SdlAudioFallback, ADriverThatFailsFallsBackToTheSilentOne) {
    AudioDriverVariable driver("no-such-sound-system");
    RecordingLog log;
    SdlAudio audio(CORVELA_ASSETS_DIR, log);
    ASSERT_TRUE(audio.Device().IsOpen());
    EXPECT_EQ(audio.Device().DriverName(), "dummy");
    EXPECT_TRUE(log.Contains("running silently"));
    // Looped, so that the clip cannot run out before the check below; the fallback must be a
    // working device that plays unheard.
    audio.Effects().PlayLooped("sounds/button");
    EXPECT_EQ(Mix_Playing(AudioDevice::kEffectsChannel), 1);
}

TEST_F(SdlAudioTest, EffectsPlayOnOneChannelThatANewEffectTakesOver) {
    ASSERT_TRUE(audio.Device().IsOpen());
    // An argument of -1 only asks for the number of channels and changes nothing.
    EXPECT_EQ(Mix_AllocateChannels(-1), 1);
    audio.Effects().PlayLooped("sounds/button");
    EXPECT_EQ(Mix_Playing(AudioDevice::kEffectsChannel), 1);
    // The chunk pointer tells which clip holds the channel. Both clips loop, so a count of one
    // playing channel alone would not show that the second replaced the first.
    Mix_Chunk* first = Mix_GetChunk(AudioDevice::kEffectsChannel);
    audio.Effects().PlayLooped("sounds/win");
    EXPECT_EQ(Mix_Playing(-1), 1);
    EXPECT_NE(Mix_GetChunk(AudioDevice::kEffectsChannel), first);
    audio.Effects().Stop();
    EXPECT_EQ(Mix_Playing(AudioDevice::kEffectsChannel), 0);
}

TEST_F(SdlAudioTest, VolumeAppliesAtOnceAndMutingSilencesWithoutStopping) {
    audio.Effects().PlayLooped("sounds/button");
    audio.Effects().SetVolume(0.4f);
    EXPECT_EQ(Mix_Volume(AudioDevice::kEffectsChannel, -1), ExpectedVolume(0.4f));
    audio.Effects().SetMuted(true);
    EXPECT_EQ(Mix_Volume(AudioDevice::kEffectsChannel, -1), 0);
    // Muting sets the volume to zero but leaves the clip running, so unmuting lets it be heard
    // again from where it has got to.
    EXPECT_EQ(Mix_Playing(AudioDevice::kEffectsChannel), 1);
    // Starting a clip must not bring the stored volume back while muted; the 0.4 returns only with
    // SetMuted(false).
    audio.Effects().PlayLooped("sounds/hint");  // still unheard
    EXPECT_EQ(Mix_Volume(AudioDevice::kEffectsChannel, -1), 0);
    audio.Effects().SetMuted(false);
    EXPECT_EQ(Mix_Volume(AudioDevice::kEffectsChannel, -1), ExpectedVolume(0.4f));
}

TEST_F(SdlAudioTest, MusicPlaysOnItsOwnStreamBesideTheEffects) {
    audio.Music().SetVolume(0.6f);
    audio.Music().PlayLooped("sounds/music");
    audio.Effects().PlayLooped("sounds/button");
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    EXPECT_EQ(Mix_Playing(AudioDevice::kEffectsChannel), 1);
    EXPECT_EQ(Mix_VolumeMusic(-1), ExpectedVolume(0.6f));
    audio.Music().SetMuted(true);
    EXPECT_EQ(Mix_VolumeMusic(-1), 0);
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    // Stopping one source must leave the other alone, so music is checked again before it is
    // stopped itself.
    audio.Effects().Stop();
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    audio.Music().Stop();
    EXPECT_EQ(Mix_PlayingMusic(), 0);
}

TEST_F(SdlAudioTest, AnUnknownClipPlaysNothingAndIsSaidOnce) {
    audio.Effects().PlayOnce("sounds/no-such-clip");
    audio.Effects().PlayOnce("sounds/no-such-clip");
    audio.Music().PlayOnce("../outside");
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    // The missing clip was asked for twice, yet just one line may name it; a sound requested over
    // and over must not fill the log.
    int lines = 0;
    for (const std::string& line : log.Lines()) {
        lines += line.find("no-such-clip") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(lines, 1);
    EXPECT_TRUE(log.Contains("../outside"));
}

}  // namespace
}  // namespace corvela::backends
