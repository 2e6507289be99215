#pragma once

#include "sdl/MixerSource.h"

namespace corvela::backends {

// The music source: the mixer's music stream, one piece at a time.
class MusicStream final : public MixerSource {
  public:
    MusicStream(const AudioDevice& device, ClipLibrary& clips);

  private:
    void Start(std::string_view clip, int loops) override;
    void Halt() override;
    void SetMixerLevel(int level) override;
};

}  // namespace corvela::backends
