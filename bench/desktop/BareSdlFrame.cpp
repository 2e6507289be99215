/*
 * Turns a draw list into a plain list of SDL work, then times that work from SDL's start to the
 * first present. StepsOf keeps what the output would show and drops repeats and positions.
 * BareSdlFirstFrame loads, uploads and draws each step at the top left corner, since the cost
 * matters here and not the look. The two share only the FrameSteps value, so the draw list need
 * not outlive the first call.
 */
#include "BareSdlFrame.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <set>
#include <tuple>
#include <variant>

namespace corvela::bench {

namespace {

// Maps the corners from a y-up space centred on the output to y-down pixels and tests their
// bounding box. At width 540 and scale 1.2, corners at x 250 and 300 land on 570 and 630; left
// stays at 540, so the sprite is unseen. Merely touching an edge is unseen too.
bool Seen(const engine::SpriteItem& sprite, float scale, float width, float height) {
    float left = width;
    float right = 0;
    float top = height;
    float bottom = 0;
    for (const engine::Vec2& corner : sprite.corners) {
        const float x = width / 2 + corner.x * scale;
        const float y = height / 2 - corner.y * scale;
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
    return right > 0 && bottom > 0 && left < width && top < height;
}

// Takes ownership of the surface and frees it; a null one, from a failed load, is skipped.
void Draw(SDL_Renderer* renderer, SDL_Surface* surface) {
    if (surface == nullptr) {
        return;
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    const SDL_Rect target{0, 0, surface->w, surface->h};
    SDL_RenderCopy(renderer, texture, nullptr, &target);
    SDL_DestroyTexture(texture);
    SDL_FreeSurface(surface);
}

}  // namespace

FrameSteps StepsOf(const engine::DrawList& list, int width, int height,
                   const std::string& sprites) {
    // Pixels per view unit: 960 over a view height of 800 gives 1.2. The fallback also avoids
    // dividing by zero.
    const float scale = static_cast<float>(height) / (list.viewHeight > 0 ? list.viewHeight : 800);
    const auto w = static_cast<float>(width);
    const auto h = static_cast<float>(height);
    FrameSteps steps;
    std::set<std::tuple<std::string, int, int>> rasters;
    std::set<std::pair<std::string, int>> texts;
    for (const engine::DrawItem& item : list.items) {
        if (const auto* sprite = std::get_if<engine::SpriteItem>(&item.content)) {
            if (sprite->color.a <= 0 || !Seen(*sprite, scale, w, h)) {
                continue;
            }
            // The lower bound keeps a sliver that rounds to 0 pixels at 1.
            const int rw =
                std::clamp(static_cast<int>(std::lround(sprite->size.x * scale)), 1, width);
            const int rh =
                std::clamp(static_cast<int>(std::lround(sprite->size.y * scale)), 1, height);
            // The size is part of the key, so one sprite shown at two sizes costs two rasters.
            if (rasters.insert({sprite->sprite, rw, rh}).second) {
                steps.rasters.push_back({sprites + "/" + sprite->sprite + ".svg", rw, rh});
            }
        } else if (const auto* label = std::get_if<engine::LabelItem>(&item.content)) {
            const int size = static_cast<int>(std::lround(label->fontSize * scale));
            for (const auto& line : label->lines) {
                for (const engine::TextRun& run : line) {
                    if (size > 0 && !run.text.empty() && texts.insert({run.text, size}).second) {
                        steps.texts.push_back({run.text, size});
                    }
                }
            }
        }
    }
    return steps;
}

double BareSdlFirstFrame(int width, int height, const FrameSteps& steps) {
    const auto start = std::chrono::steady_clock::now();
    // The hint must be set before the video subsystem starts, which picks its driver then.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    TTF_Init();
    SDL_Surface* picture =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(picture);
    SDL_SetRenderDrawColor(renderer, 20, 26, 41, 255);
    SDL_RenderClear(renderer);
    for (const FrameSteps::Raster& raster : steps.rasters) {
        if (SDL_RWops* file = SDL_RWFromFile(raster.svgFile.c_str(), "rb")) {
            Draw(renderer, IMG_LoadSizedSVG_RW(file, raster.width, raster.height));
            // The SVG loader leaves the stream open, so it is closed here.
            SDL_RWclose(file);
        }
    }
    std::map<int, TTF_Font*> fonts;
    for (const FrameSteps::Text& text : steps.texts) {
        // A reference into the map, so the font opened below is kept for later texts of the same
        // size.
        TTF_Font*& font = fonts[text.pixelSize];
        if (font == nullptr) {
            font = TTF_OpenFont(CORVELA_FONT_FILE, text.pixelSize);
        }
        if (font != nullptr) {
            Draw(renderer,
                 TTF_RenderUTF8_Blended(font, text.text.c_str(), SDL_Color{255, 255, 255, 255}));
        }
    }
    SDL_RenderPresent(renderer);
    // Read before the teardown, which is not part of the first frame.
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    for (const auto& [size, font] : fonts) {
        if (font != nullptr) {
            TTF_CloseFont(font);
        }
    }
    // The renderer draws into the picture, so it goes first.
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(picture);
    TTF_Quit();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return seconds;
}

}  // namespace corvela::bench
