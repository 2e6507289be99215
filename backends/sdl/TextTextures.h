#pragma once

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/Log.h"
#include "platform/engine/Color.h"
#include "sdl/SdlHandles.h"

namespace corvela::backends {

// One run of text rendered at a pixel size: white for the renderer to tint with the run's
// colour, or in that colour already.
struct TextTexture {
    SDL_Texture* texture = nullptr;  // null for an empty text
    int width = 0;
    int height = 0;
    bool tinted = false;  // the colour is in the pixels already
};

// Text through SDL_ttf in one font file at whole pixel sizes, with a texture kept per text and
// size. Textures unused for a while are freed.
//
// For a software renderer, which tints slowly, every colour is baked into a texture of its own
// from the white pixels, as sprites are; a colour not drawn again within a few frames (a
// fade's step) is dropped.
class TextTextures {
  public:
    // Throws std::runtime_error when the font file cannot be read.
    TextTextures(SDL_Renderer& renderer, const std::filesystem::path& fontFile, platform::Log& log,
                 bool bakeTints = false);

    TextTexture Get(std::string_view text, int pixelSize, const engine::Color& tint = {});
    // The height of a line box at that size; 0 when the font does not open.
    int LineBox(int pixelSize);

    // Call once a frame, after drawing.
    void EndFrame();

    std::size_t TextureCount() const { return textures_.size(); }
    std::size_t TintedCount() const { return tinted_.size(); }

  private:
    struct Entry {
        TextureHandle texture;
        std::vector<Uint8> coverage;  // the white raster's alpha, where tints are baked
        int width = 0;
        int height = 0;
        std::uint64_t lastUsed = 0;
    };

    TTF_Font* Font(int pixelSize);

    SDL_Renderer& renderer_;
    platform::Log& log_;
    std::vector<unsigned char> fontData_;
    struct FontEntry {
        FontHandle font;
        std::uint64_t lastUsed = 0;
    };
    // Sizes come and go with scale tweens: fonts are freed like textures.
    std::map<int, FontEntry> fonts_;
    std::map<std::pair<std::string, int>, Entry, std::less<>> textures_;
    struct Tinted {
        TextureHandle texture;
        std::uint64_t lastUsed = 0;
    };
    // By text, size and colour as 0xRRGGBBAA.
    std::map<std::tuple<std::string, int, std::uint32_t>, Tinted> tinted_;
    bool bakeTints_;
    std::uint64_t frame_ = 1;
};

}  // namespace corvela::backends
