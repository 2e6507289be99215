#pragma once

#include <filesystem>

#include "platform/Audio.h"
#include "platform/Log.h"
#include "sdl/AudioDevice.h"
#include "sdl/ClipLibrary.h"
#include "sdl/EffectsChannel.h"
#include "sdl/MusicStream.h"

namespace corvela::backends {

// The game's two sources on SDL_mixer, with clips from the assets folder. Needs SDL started
// (SdlLibraries); opens and closes the audio output itself.
class SdlAudio final : public platform::Audio {
  public:
    SdlAudio(const std::filesystem::path& assets, platform::Log& log);

    platform::AudioSource& Effects() override { return effects_; }
    platform::AudioSource& Music() override { return music_; }

    const AudioDevice& Device() const { return device_; }

  private:
    AudioDevice device_;
    ClipLibrary clips_;
    EffectsChannel effects_;
    MusicStream music_;
};

}  // namespace corvela::backends
