/*
 * Starts SDL before its font library and stops them in reverse order.
 */
#include "sdl/SdlLibraries.h"

#include <SDL_ttf.h>

#include <stdexcept>
#include <string>

namespace corvela::backends {

SdlLibraries::SdlLibraries(Uint32 subsystems) : subsystems_(subsystems) {
    if (SDL_InitSubSystem(subsystems_) != 0) {
        throw std::runtime_error(std::string("SDL did not start: ") + SDL_GetError());
    }
    if (TTF_Init() != 0) {
        // The destructor does not run when the constructor throws, so SDL's subsystems are
        // released here.
        SDL_QuitSubSystem(subsystems_);
        throw std::runtime_error(std::string("SDL_ttf did not start: ") + TTF_GetError());
    }
}

SdlLibraries::~SdlLibraries() {
    TTF_Quit();
    SDL_QuitSubSystem(subsystems_);
}

}  // namespace corvela::backends
