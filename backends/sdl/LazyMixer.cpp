// The sound library is opened when the game first asks for sound, not before `main`: it
// brings several dozen shared objects of its own (synthesisers, codecs, sound servers) that
// starting the program, or running it without sound, has no use for. These are the mixer's
// functions the game calls; each goes to the library's own once it is open. Without the
// library, opening audio fails with SDL's error set, and everything else does nothing.
#include <SDL.h>
#include <SDL_mixer.h>

namespace {

constexpr const char* kMixerLibrary = "libSDL2_mixer-2.0.so.0";

// CORVELA_SOUND_LIBRARY names another file of the library (a packager's own build, or none
// that exists, to run without sound).
const char* MixerLibrary() {
    const char* named = SDL_getenv("CORVELA_SOUND_LIBRARY");
    return named != nullptr && *named != '\0' ? named : kMixerLibrary;
}

// Every function of the library the game calls.
// clang-format off
#define CORVELA_MIXER_FUNCTIONS(X) \
    X(Mix_OpenAudio) \
    X(Mix_Init) \
    X(Mix_Quit) \
    X(Mix_CloseAudio) \
    X(Mix_AllocateChannels) \
    X(Mix_LoadWAV) \
    X(Mix_LoadMUS) \
    X(Mix_FreeChunk) \
    X(Mix_FreeMusic) \
    X(Mix_PlayChannel) \
    X(Mix_PlayMusic) \
    X(Mix_Volume) \
    X(Mix_VolumeMusic) \
    X(Mix_HaltChannel) \
    X(Mix_HaltMusic) \
    X(Mix_Playing) \
    X(Mix_PlayingMusic) \
    X(Mix_GetChunk)
// clang-format on

// Looked up once, on the first call of any of them.
struct Mixer {
    void* library = nullptr;
// NOLINTBEGIN(bugprone-macro-parentheses): the argument names a function and a member, which
// no parentheses may enclose.
#define CORVELA_MIXER_POINTER(name) decltype(&::name) name = nullptr;
    CORVELA_MIXER_FUNCTIONS(CORVELA_MIXER_POINTER)
#undef CORVELA_MIXER_POINTER
    // NOLINTEND(bugprone-macro-parentheses)

    Mixer() {
        library = SDL_LoadObject(MixerLibrary());
        if (library == nullptr) {
            return;
        }
        bool complete = true;
        // NOLINTBEGIN(bugprone-macro-parentheses): as above.
#define CORVELA_MIXER_LOOK_UP(function)                                                       \
    function = reinterpret_cast<decltype(&::function)>(SDL_LoadFunction(library, #function)); \
    complete = complete && function != nullptr;
        CORVELA_MIXER_FUNCTIONS(CORVELA_MIXER_LOOK_UP)
#undef CORVELA_MIXER_LOOK_UP
        // NOLINTEND(bugprone-macro-parentheses)
        if (!complete) {
            SDL_UnloadObject(library);
            library = nullptr;
        }
    }
};

const Mixer& Library() {
    static const Mixer mixer;
    return mixer;
}

}  // namespace

extern "C" {

int Mix_OpenAudio(int frequency, Uint16 format, int channels, int chunksize) {
    if (Library().library == nullptr) {
        return SDL_SetError("the sound library %s does not load", MixerLibrary());
    }
    return Library().Mix_OpenAudio(frequency, format, channels, chunksize);
}

// Below, only what runs after audio opened can reach the library: with none, nothing does.
int Mix_Init(int flags) {
    return Library().library != nullptr ? Library().Mix_Init(flags) : 0;
}
void Mix_Quit() {
    if (Library().library != nullptr) {
        Library().Mix_Quit();
    }
}
void Mix_CloseAudio() {
    if (Library().library != nullptr) {
        Library().Mix_CloseAudio();
    }
}
int Mix_AllocateChannels(int channels) {
    return Library().library != nullptr ? Library().Mix_AllocateChannels(channels) : 0;
}
Mix_Chunk* Mix_LoadWAV(const char* file) {
    if (Library().library == nullptr) {
        SDL_SetError("the sound library %s does not load", MixerLibrary());
        return nullptr;
    }
    return Library().Mix_LoadWAV(file);
}
Mix_Music* Mix_LoadMUS(const char* file) {
    if (Library().library == nullptr) {
        SDL_SetError("the sound library %s does not load", MixerLibrary());
        return nullptr;
    }
    return Library().Mix_LoadMUS(file);
}
void Mix_FreeChunk(Mix_Chunk* chunk) {
    if (Library().library != nullptr) {
        Library().Mix_FreeChunk(chunk);
    }
}
void Mix_FreeMusic(Mix_Music* music) {
    if (Library().library != nullptr) {
        Library().Mix_FreeMusic(music);
    }
}
int Mix_PlayChannel(int channel, Mix_Chunk* chunk, int loops) {
    return Library().library != nullptr ? Library().Mix_PlayChannel(channel, chunk, loops) : -1;
}
int Mix_PlayMusic(Mix_Music* music, int loops) {
    return Library().library != nullptr ? Library().Mix_PlayMusic(music, loops) : -1;
}
int Mix_Volume(int channel, int volume) {
    return Library().library != nullptr ? Library().Mix_Volume(channel, volume) : 0;
}
int Mix_VolumeMusic(int volume) {
    return Library().library != nullptr ? Library().Mix_VolumeMusic(volume) : 0;
}
int Mix_HaltChannel(int channel) {
    return Library().library != nullptr ? Library().Mix_HaltChannel(channel) : 0;
}
int Mix_HaltMusic() {
    return Library().library != nullptr ? Library().Mix_HaltMusic() : 0;
}
int Mix_Playing(int channel) {
    return Library().library != nullptr ? Library().Mix_Playing(channel) : 0;
}
int Mix_PlayingMusic() {
    return Library().library != nullptr ? Library().Mix_PlayingMusic() : 0;
}
Mix_Chunk* Mix_GetChunk(int channel) {
    return Library().library != nullptr ? Library().Mix_GetChunk(channel) : nullptr;
}

}  // extern "C"
