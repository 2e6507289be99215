#pragma once

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Log.h"
#include "sdl/SdlHandles.h"

namespace corvela::backends {

// One run of text rendered white at a pixel size; the renderer tints it with the run's colour.
struct TextTexture {
    SDL_Texture* texture = nullptr;  // null for an empty text
    int width = 0;
    int height = 0;
};

// Text through SDL_ttf in one font file at whole pixel sizes, with a texture kept per text and
// size. Textures unused for a while are freed.
class TextTextures {
  public:
    // Throws std::runtime_error when the font file cannot be read.
    TextTextures(SDL_Renderer& renderer, const std::filesystem::path& fontFile, platform::Log& log);

    TextTexture Get(std::string_view text, int pixelSize);
    // The height of a line box at that size; 0 when the font does not open.
    int LineBox(int pixelSize);

    // Call once a frame, after drawing.
    void EndFrame();

    std::size_t TextureCount() const { return textures_.size(); }

  private:
    struct Entry {
        TextureHandle texture;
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
    std::uint64_t frame_ = 1;
};

}  // namespace corvela::backends
