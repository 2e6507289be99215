#pragma once

#include <SDL.h>

namespace corvela::backends {

// SDL itself and its font library, for as long as this lives. SDL counts its own
// initialisations, so tests may make one per test.
class SdlLibraries {
  public:
    // Throws std::runtime_error with SDL's reason when SDL or the font library cannot start.
    explicit SdlLibraries(Uint32 subsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    ~SdlLibraries();
    SdlLibraries(const SdlLibraries&) = delete;
    SdlLibraries& operator=(const SdlLibraries&) = delete;

  private:
    Uint32 subsystems_;
};

}  // namespace corvela::backends
