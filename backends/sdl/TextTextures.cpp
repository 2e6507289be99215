#include "sdl/TextTextures.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace corvela::backends {

namespace {

constexpr std::uint64_t kKeepFrames = 180;
// Beyond this a label is drawn no larger: a raster taller than any screen helps nobody.
constexpr int kLargestSize = 1024;

}  // namespace

TextTextures::TextTextures(SDL_Renderer& renderer, const std::filesystem::path& fontFile,
                           platform::Log& log)
    : renderer_(renderer), log_(log) {
    std::ifstream in(fontFile, std::ios::binary);
    if (in) {
        fontData_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    if (fontData_.empty()) {
        throw std::runtime_error("cannot read the font " + fontFile.string());
    }
}

TTF_Font* TextTextures::Font(int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, kLargestSize);
    auto found = fonts_.find(pixelSize);
    if (found == fonts_.end()) {
        SDL_RWops* source =
            SDL_RWFromConstMem(fontData_.data(), static_cast<int>(fontData_.size()));
        FontHandle font(TTF_OpenFontRW(source, 1, pixelSize));
        if (!font) {
            log_.Write(std::string("the font does not open: ") + TTF_GetError());
        }
        found = fonts_.emplace(pixelSize, FontEntry{std::move(font), 0}).first;
    }
    found->second.lastUsed = frame_;
    return found->second.font.get();
}

int TextTextures::LineBox(int pixelSize) {
    TTF_Font* font = Font(pixelSize);
    return font != nullptr ? TTF_FontHeight(font) : 0;
}

TextTexture TextTextures::Get(std::string_view text, int pixelSize) {
    if (text.empty()) {
        return {};
    }
    auto found = textures_.find(std::pair(std::string(text), pixelSize));
    if (found == textures_.end()) {
        Entry entry;
        if (TTF_Font* font = Font(pixelSize)) {
            const std::string copy(text);
            SurfaceHandle surface(TTF_RenderUTF8_Blended(font, copy.c_str(), {255, 255, 255, 255}));
            if (surface) {
                entry.texture.reset(SDL_CreateTextureFromSurface(&renderer_, surface.get()));
                entry.width = surface->w;
                entry.height = surface->h;
            }
            if (!entry.texture) {
                log_.Write("text '" + copy + "' does not render: " + SDL_GetError());
            } else {
                SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
                SDL_SetTextureScaleMode(entry.texture.get(), SDL_ScaleModeLinear);
            }
        }
        found = textures_.emplace(std::pair(std::string(text), pixelSize), std::move(entry)).first;
    }
    found->second.lastUsed = frame_;
    return {found->second.texture.get(), found->second.width, found->second.height};
}

void TextTextures::EndFrame() {
    ++frame_;
    if (frame_ % 60 != 0) {
        return;
    }
    const auto unused = [this](const auto& item) {
        return item.second.lastUsed + kKeepFrames < frame_;
    };
    std::erase_if(textures_, unused);
    std::erase_if(fonts_, unused);
}

}  // namespace corvela::backends
