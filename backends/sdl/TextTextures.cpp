#include "sdl/TextTextures.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstddef>
#include <fstream>
#include <stdexcept>

#include "sdl/DrawColor.h"

namespace corvela::backends {

namespace {

constexpr std::uint64_t kKeepFrames = 180;
// Frames a baked colour is kept without being drawn: as long as a sprite's.
constexpr std::uint64_t kTintFrames = 6;
constexpr std::uint32_t kWhite = 0xFFFFFFFF;
// Beyond this a label is drawn no larger: a raster taller than any screen helps nobody.
constexpr int kLargestSize = 1024;

// The alpha of every pixel of a rendered run, row after row: all that differs in white text.
std::vector<Uint8> Coverage(const SDL_Surface& surface) {
    std::vector<Uint8> alpha;
    if (surface.format->BytesPerPixel != 4 || surface.format->Amask == 0) {
        return alpha;
    }
    alpha.reserve(static_cast<std::size_t>(surface.w) * static_cast<std::size_t>(surface.h));
    const Uint8 shift = surface.format->Ashift;
    for (int y = 0; y < surface.h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) +
                                            static_cast<std::ptrdiff_t>(y) * surface.pitch);
        for (int x = 0; x < surface.w; ++x) {
            alpha.push_back(static_cast<Uint8>(row[x] >> shift));
        }
    }
    return alpha;
}

// White text in the colour 0xRRGGBBAA, as SDL's colour and alpha modulation would draw it,
// into ARGB8888 pixels.
void TintText(const std::vector<Uint8>& coverage, int width, int height, std::uint32_t rgba,
              void* pixels, int pitch) {
    const std::uint32_t tintAlpha = rgba & 0xFF;
    const Uint32 colour = rgba >> 8;  // 0x00RRGGBB, as ARGB8888 holds it
    Uint32 pixelOf[256];
    for (std::uint32_t value = 0; value < 256; ++value) {
        pixelOf[value] = ((value * tintAlpha + 127) / 255) << 24 | colour;
    }
    const Uint8* in = coverage.data();
    for (int y = 0; y < height; ++y) {
        auto* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels) +
                                              static_cast<std::ptrdiff_t>(y) * pitch);
        for (int x = 0; x < width; ++x) {
            out[x] = pixelOf[*in++];
        }
    }
}

}  // namespace

TextTextures::TextTextures(SDL_Renderer& renderer, const std::filesystem::path& fontFile,
                           platform::Log& log, bool bakeTints)
    : renderer_(renderer), log_(log), bakeTints_(bakeTints) {
    // In one read: byte by byte, the font's few hundred kilobytes were a good part of the
    // first frame.
    std::ifstream in(fontFile, std::ios::binary | std::ios::ate);
    const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : 0;
    if (size > 0 && in.seekg(0)) {
        fontData_.resize(static_cast<std::size_t>(size));
        if (!in.read(reinterpret_cast<char*>(fontData_.data()), size)) {
            fontData_.clear();
        }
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

TextTexture TextTextures::Get(std::string_view text, int pixelSize, const engine::Color& tint) {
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
                if (bakeTints_) {
                    entry.coverage = Coverage(*surface);
                }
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
    Entry& entry = found->second;
    entry.lastUsed = frame_;
    const TextTexture white{entry.texture.get(), entry.width, entry.height, false};
    const std::uint32_t rgba = Packed(tint);
    if (entry.coverage.empty() || rgba == kWhite || (rgba & 0xFF) == 0) {
        return white;
    }
    auto key = std::tuple(found->first.first, pixelSize, rgba);
    auto baked = tinted_.find(key);
    if (baked == tinted_.end()) {
        // Baked at once, even for a colour that changes every frame: multiplying the few
        // pixels of a run costs less than the software renderer's tinted blend of them.
        // Written straight into the texture's pixels: no surface between.
        TextureHandle texture(SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_ARGB8888,
                                                SDL_TEXTUREACCESS_STREAMING, entry.width,
                                                entry.height));
        void* pixels = nullptr;
        int pitch = 0;
        if (!texture || SDL_LockTexture(texture.get(), nullptr, &pixels, &pitch) != 0) {
            return white;
        }
        TintText(entry.coverage, entry.width, entry.height, rgba, pixels, pitch);
        SDL_UnlockTexture(texture.get());
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
        baked = tinted_.emplace(std::move(key), Tinted{std::move(texture), 0}).first;
    }
    baked->second.lastUsed = frame_;
    return {baked->second.texture.get(), entry.width, entry.height, true};
}

void TextTextures::EndFrame() {
    ++frame_;
    std::erase_if(tinted_,
                  [this](const auto& item) { return item.second.lastUsed + kTintFrames < frame_; });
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
