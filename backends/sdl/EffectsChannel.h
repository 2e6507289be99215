#pragma once

#include "sdl/MixerSource.h"

namespace corvela::backends {

// The effects source: the mixer's one channel, so a new effect cuts the one playing.
class EffectsChannel final : public MixerSource {
  public:
    EffectsChannel(const AudioDevice& device, ClipLibrary& clips);

  private:
    void Start(std::string_view clip, int loops) override;
    void Halt() override;
    void SetMixerLevel(int level) override;
};

}  // namespace corvela::backends
