#include "sdl/MusicStream.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace corvela::backends {

MusicStream::MusicStream(const AudioDevice& device, ClipLibrary& clips)
    : device_(device), clips_(clips) {
    ApplyVolume();
}

void MusicStream::Play(std::string_view clip, int loops) {
    if (!device_.IsOpen()) {
        return;
    }
    if (Mix_Music* music = clips_.Music(clip)) {
        // Halting first: starting over a fading piece would wait for the fade.
        Mix_HaltMusic();
        Mix_PlayMusic(music, loops);
        ApplyVolume();
    }
}

void MusicStream::Stop() {
    if (device_.IsOpen()) {
        Mix_HaltMusic();
    }
}

void MusicStream::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    ApplyVolume();
}

void MusicStream::SetMuted(bool muted) {
    muted_ = muted;
    ApplyVolume();
}

void MusicStream::ApplyVolume() {
    if (device_.IsOpen()) {
        Mix_VolumeMusic(muted_ ? 0 : static_cast<int>(std::lround(volume_ * MIX_MAX_VOLUME)));
    }
}

}  // namespace corvela::backends
