#pragma once

#include "platform/Audio.h"
#include "sdl/AudioDevice.h"
#include "sdl/ClipLibrary.h"

namespace corvela::backends {

// The effects source: the mixer's one channel, so a new effect cuts the one playing.
class EffectsChannel final : public platform::AudioSource {
  public:
    EffectsChannel(const AudioDevice& device, ClipLibrary& clips);

    void PlayOnce(std::string_view clip) override { Play(clip, 0); }
    void PlayLooped(std::string_view clip) override { Play(clip, -1); }
    void Stop() override;
    void SetVolume(float volume) override;
    void SetMuted(bool muted) override;

  private:
    void Play(std::string_view clip, int loops);
    void ApplyVolume();

    const AudioDevice& device_;
    ClipLibrary& clips_;
    float volume_ = 1;
    bool muted_ = false;
};

}  // namespace corvela::backends
