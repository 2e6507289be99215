#include "sdl/EffectsChannel.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace corvela::backends {

EffectsChannel::EffectsChannel(const AudioDevice& device, ClipLibrary& clips)
    : device_(device), clips_(clips) {
    ApplyVolume();
}

void EffectsChannel::Play(std::string_view clip, int loops) {
    if (!device_.IsOpen()) {
        return;
    }
    if (Mix_Chunk* chunk = clips_.Effect(clip)) {
        Mix_PlayChannel(AudioDevice::kEffectsChannel, chunk, loops);
    }
}

void EffectsChannel::Stop() {
    if (device_.IsOpen()) {
        Mix_HaltChannel(AudioDevice::kEffectsChannel);
    }
}

void EffectsChannel::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    ApplyVolume();
}

void EffectsChannel::SetMuted(bool muted) {
    muted_ = muted;
    ApplyVolume();
}

void EffectsChannel::ApplyVolume() {
    if (device_.IsOpen()) {
        // Muting only silences the channel: the clip plays on, unheard.
        Mix_Volume(AudioDevice::kEffectsChannel,
                   muted_ ? 0 : static_cast<int>(std::lround(volume_ * MIX_MAX_VOLUME)));
    }
}

}  // namespace corvela::backends
