#pragma once

#include "platform/Audio.h"

namespace corvela::backends {

// One WebAudio channel; clips are fetched from the page's assets the first time they play.
class WebAudioSource final : public platform::AudioSource {
  public:
    explicit WebAudioSource(int channel) : channel_(channel) {}

    void PlayOnce(std::string_view clip) override;
    void PlayLooped(std::string_view clip) override;
    void Stop() override;
    void SetVolume(float volume) override;
    void SetMuted(bool muted) override;

  private:
    void Apply();

    int channel_;
    float volume_ = 1;
    bool muted_ = false;
};

// The game's two sources on WebAudio, which starts at the player's first touch.
class WebAudio final : public platform::Audio {
  public:
    WebAudio();

    platform::AudioSource& Effects() override { return effects_; }
    platform::AudioSource& Music() override { return music_; }

  private:
    WebAudioSource effects_{0};
    WebAudioSource music_{1};
};

}  // namespace corvela::backends
