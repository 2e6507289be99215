#pragma once

#include <SDL_mixer.h>

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "platform/Log.h"
#include "sdl/SdlHandles.h"

namespace corvela::backends {

// Sound clips by name ("sounds/button" is <assets>/sounds/button.ogg), loaded on first use and
// kept. A clip that does not load is said once in the log and plays as nothing.
class ClipLibrary {
  public:
    ClipLibrary(std::filesystem::path assets, platform::Log& log);

    // An effect, decoded whole into memory.
    Mix_Chunk* Effect(std::string_view clip);
    // Music, streamed from its file.
    Mix_Music* Music(std::string_view clip);

  private:
    std::filesystem::path FileOf(std::string_view clip) const;

    std::filesystem::path assets_;
    platform::Log& log_;
    std::map<std::string, ChunkHandle, std::less<>> effects_;
    std::map<std::string, MusicHandle, std::less<>> music_;
};

}  // namespace corvela::backends
