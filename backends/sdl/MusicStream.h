#pragma once

#include "platform/Audio.h"
#include "sdl/AudioDevice.h"
#include "sdl/ClipLibrary.h"

namespace corvela::backends {

// The music source: the mixer's music stream, one piece at a time.
class MusicStream final : public platform::AudioSource {
  public:
    MusicStream(const AudioDevice& device, ClipLibrary& clips);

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
