#include "sdl/SdlWindow.h"

#include <stdexcept>

namespace corvela::backends {

SdlWindow::SdlWindow(const WindowOptions& options) {
    window_.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                   SDL_WINDOWPOS_CENTERED, options.width, options.height,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window_) {
        throw std::runtime_error(std::string("no window: ") + SDL_GetError());
    }
    if (!options.softwareRenderer) {
        renderer_.reset(SDL_CreateRenderer(window_.get(), -1,
                                           SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    }
    if (!renderer_) {
        // Else SDL may back the window's pixels with an OpenGL texture, which on a machine
        // without a graphics driver costs more than all the drawing: plain memory it is.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
    }
    if (!renderer_) {
        throw std::runtime_error(std::string("no renderer: ") + SDL_GetError());
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_.get(), &info);
    // SDL's software renderer reports vsync that it does not perform.
    vsync_ =
        (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 && (info.flags & SDL_RENDERER_SOFTWARE) == 0;
    rendererName_ = info.name != nullptr ? info.name : "unknown";
}

SDL_Point SdlWindow::PixelSize() const {
    SDL_Point size{0, 0};
    SDL_GetRendererOutputSize(renderer_.get(), &size.x, &size.y);
    return size;
}

SDL_Point SdlWindow::WindowSize() const {
    SDL_Point size{0, 0};
    SDL_GetWindowSize(window_.get(), &size.x, &size.y);
    return size;
}

void SdlWindow::ToggleFullScreen() {
    fullScreen_.Toggle(*window_);
}

}  // namespace corvela::backends
