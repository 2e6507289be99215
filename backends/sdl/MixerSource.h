#pragma once

#include <string_view>

#include "platform/Audio.h"
#include "sdl/AudioDevice.h"
#include "sdl/ClipLibrary.h"

namespace corvela::backends {

// What the mixer's two kinds of source share: nothing plays while the device is closed, and
// volume and mute combine into the one mixer level, so a muted clip plays on unheard.
class MixerSource : public platform::AudioSource {
  public:
    void PlayOnce(std::string_view clip) override { Play(clip, 0); }
    void PlayLooped(std::string_view clip) override { Play(clip, -1); }
    void Stop() override;
    void SetVolume(float volume) override;
    void SetMuted(bool muted) override;

  protected:
    MixerSource(const AudioDevice& device, ClipLibrary& clips) : device_(device), clips_(clips) {}

    ClipLibrary& Clips() { return clips_; }
    // Called with the device open; `loops` is -1 for ever.
    virtual void Start(std::string_view clip, int loops) = 0;
    virtual void Halt() = 0;
    virtual void SetMixerLevel(int level) = 0;
    void ApplyVolume();

  private:
    void Play(std::string_view clip, int loops);

    const AudioDevice& device_;
    ClipLibrary& clips_;
    float volume_ = 1;
    bool muted_ = false;
};

}  // namespace corvela::backends
