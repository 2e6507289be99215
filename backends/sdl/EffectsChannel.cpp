/*
 * Plays and stops sound effects and sets their level, all on one fixed SDL_mixer channel.
 */
#include "sdl/EffectsChannel.h"

#include <SDL_mixer.h>

namespace corvela::backends {

EffectsChannel::EffectsChannel(const AudioDevice& device, ClipLibrary& clips)
    : MixerSource(device, clips) {
    ApplyVolume();
}

void EffectsChannel::Start(std::string_view clip, int loops) {
    // When the library gives no chunk, nothing is started and an effect already playing goes on.
    if (Mix_Chunk* chunk = Clips().Effect(clip)) {
        Mix_PlayChannel(AudioDevice::kEffectsChannel, chunk, loops);
    }
}

void EffectsChannel::Halt() {
    Mix_HaltChannel(AudioDevice::kEffectsChannel);
}

void EffectsChannel::SetMixerLevel(int level) {
    Mix_Volume(AudioDevice::kEffectsChannel, level);
}

}  // namespace corvela::backends
