/*
 * Keeps volume and mute, and calls the derived class's hooks only while the device is open.
 */
#include "sdl/MixerSource.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace corvela::backends {

void MixerSource::Play(std::string_view clip, int loops) {
    if (device_.IsOpen()) {
        Start(clip, loops);
    }
}

void MixerSource::Stop() {
    if (device_.IsOpen()) {
        Halt();
    }
}

void MixerSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    ApplyVolume();
}

void MixerSource::SetMuted(bool muted) {
    muted_ = muted;
    ApplyVolume();
}

void MixerSource::ApplyVolume() {
    if (device_.IsOpen()) {
        // Volume 0.5 gives level 64 of 128; muting sends 0 but leaves volume_ intact for unmuting.
        SetMixerLevel(muted_ ? 0 : static_cast<int>(std::lround(volume_ * MIX_MAX_VOLUME)));
    }
}

}  // namespace corvela::backends
