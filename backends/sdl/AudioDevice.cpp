#include "sdl/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace corvela::backends {

AudioDevice::AudioDevice(platform::Log& log) {
    if (TryOpen()) {
        return;
    }
    log.Write(std::string("no sound output (") + SDL_GetError() + "); running silently");
    // The environment may name a driver that fails; the hint must win over it.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (!TryOpen()) {
        log.Write(std::string("not even the silent sound driver opens: ") + SDL_GetError());
    }
}

bool AudioDevice::TryOpen() {
    if (subsystem_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        subsystem_ = false;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return false;
    }
    subsystem_ = true;
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        return false;
    }
    Mix_Init(MIX_INIT_OGG);
    // One channel: a new effect cuts the one before it.
    Mix_AllocateChannels(1);
    open_ = true;
    return true;
}

std::string AudioDevice::DriverName() const {
    const char* name = open_ ? SDL_GetCurrentAudioDriver() : nullptr;
    return name != nullptr ? name : "";
}

AudioDevice::~AudioDevice() {
    if (open_) {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        Mix_CloseAudio();
        Mix_Quit();
    }
    if (subsystem_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

}  // namespace corvela::backends
