#pragma once

#include <string_view>

namespace corvela::platform {

// One channel of playback. A source plays one clip at a time: starting a clip
// cuts off the one it played before.
//
// A clip is named by its asset path without extension ("sounds/button"); an
// unknown clip plays nothing. Used from the main thread only.
class AudioSource {
  public:
    virtual ~AudioSource() = default;

    virtual void PlayOnce(std::string_view clip) = 0;
    // Repeats the clip until stopped or replaced: the background music.
    virtual void PlayLooped(std::string_view clip) = 0;
    virtual void Stop() = 0;

    // 0 is silent, 1 is the clip as recorded; applies to the clip playing now too.
    virtual void SetVolume(float volume) = 0;
    // A muted source keeps playing unheard, so switching sound on resumes the
    // clip where it would be.
    virtual void SetMuted(bool muted) = 0;
};

// The two sources of the game.
class Audio {
  public:
    virtual ~Audio() = default;

    virtual AudioSource& Effects() = 0;
    virtual AudioSource& Music() = 0;
};

}  // namespace corvela::platform
