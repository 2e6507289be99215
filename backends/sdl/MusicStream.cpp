#include "sdl/MusicStream.h"

#include <SDL_mixer.h>

namespace corvela::backends {

MusicStream::MusicStream(const AudioDevice& device, ClipLibrary& clips)
    : MixerSource(device, clips) {
    ApplyVolume();
}

void MusicStream::Start(std::string_view clip, int loops) {
    if (Mix_Music* music = Clips().Music(clip)) {
        // Halting first: starting over a fading piece would wait for the fade.
        Mix_HaltMusic();
        Mix_PlayMusic(music, loops);
        ApplyVolume();
    }
}

void MusicStream::Halt() {
    Mix_HaltMusic();
}

void MusicStream::SetMixerLevel(int level) {
    Mix_VolumeMusic(level);
}

}  // namespace corvela::backends
