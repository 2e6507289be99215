#include "BareSdlFrame.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <chrono>
#include <string>

namespace corvela::bench {

double BareSdlFirstFrame(int width, int height) {
    const auto start = std::chrono::steady_clock::now();
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    TTF_Init();
    SDL_Surface* picture =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(picture);
    const std::string sprite = std::string(CORVELA_ASSETS_DIR) + "/sprites/cell.svg";
    SDL_RWops* file = SDL_RWFromFile(sprite.c_str(), "rb");
    SDL_Surface* raster =
        file != nullptr ? IMG_LoadSizedSVG_RW(file, width / 8, width / 8) : nullptr;
    if (file != nullptr) {
        SDL_RWclose(file);
    }
    TTF_Font* font = TTF_OpenFont(CORVELA_FONT_FILE, height / 30);
    SDL_Surface* text = font != nullptr ? TTF_RenderUTF8_Blended(font, "Corvela 1 2 3",
                                                                 SDL_Color{255, 255, 255, 255})
                                        : nullptr;
    SDL_SetRenderDrawColor(renderer, 20, 26, 41, 255);
    SDL_RenderClear(renderer);
    for (SDL_Surface* surface : {raster, text}) {
        if (surface == nullptr) {
            continue;
        }
        SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
        const SDL_Rect target{0, 0, surface->w, surface->h};
        SDL_RenderCopy(renderer, texture, nullptr, &target);
        SDL_DestroyTexture(texture);
        SDL_FreeSurface(surface);
    }
    SDL_RenderPresent(renderer);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (font != nullptr) {
        TTF_CloseFont(font);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(picture);
    TTF_Quit();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return seconds;
}

}  // namespace corvela::bench
