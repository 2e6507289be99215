#include "sdl/SpriteTextures.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <fstream>
#include <sstream>
#include <utility>

#include "sdl/DiscRaster.h"
#include "sdl/DrawColor.h"
#include "sdl/SvgRaster.h"

namespace corvela::backends {

namespace {

// Frames a texture, or a wish for one, is kept without being used: a few seconds.
constexpr std::uint64_t kKeepFrames = 180;
// Frames in a row a size or colour must be asked for before it gets a texture of its own: a
// tenth of a second, longer than a slow tween keeps one whole pixel size.
constexpr int kSettledFrames = 6;

int Whole(float pixels) {
    return std::max(1, static_cast<int>(std::lround(pixels)));
}

// The side of the raster that tells whether a large image is of one colour.
constexpr int kProbe = 64;

constexpr Uint32 kRasterFormat = SDL_PIXELFORMAT_ARGB8888;

SurfaceHandle Rasterise(const std::string& svg, int width, int height, const RasterPart& part) {
    const std::string sized = SvgPartSizedTo(svg, width, height, part);
    SurfaceHandle surface;
    if (!sized.empty()) {
        SDL_RWops* source = SDL_RWFromConstMem(sized.data(), static_cast<int>(sized.size()));
        surface.reset(IMG_LoadSizedSVG_RW(source, part.width, part.height));
        SDL_RWclose(source);
    }
    // In the output's own order of channels: SDL's software renderer blends that faster
    // than one with red and blue swapped.
    if (surface && surface->format->format != kRasterFormat) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), kRasterFormat, 0));
    }
    return surface;
}

// Rasters at least this large are made of the part on screen only; smaller ones whole, so
// that a sprite sliding in (a page turn) keeps one raster.
constexpr int kPartsFrom = 512 * 512;
// A part reaches out to whole tiles of this many pixels.
constexpr int kTile = 64;

// The raster's part that holds the share `from`..`to` of `whole` pixels, out to whole tiles.
std::pair<int, int> Span(float from, float to, int whole) {
    int begin =
        static_cast<int>(std::floor(std::clamp(from, 0.0f, 1.0f) * static_cast<float>(whole)));
    int end = static_cast<int>(std::ceil(std::clamp(to, 0.0f, 1.0f) * static_cast<float>(whole)));
    begin = begin / kTile * kTile;
    end = std::min(whole, (end + kTile - 1) / kTile * kTile);
    if (end <= begin) {
        return {0, whole};
    }
    return {begin, end - begin};
}

RasterPart PartFor(int width, int height, const SpriteShare& seen) {
    if (width * height < kPartsFrom) {
        return {0, 0, width, height};
    }
    const auto [x, w] = Span(seen.left, seen.right, width);
    const auto [y, h] = Span(seen.top, seen.bottom, height);
    return {x, y, w, h};
}

// Every pixel the same, edges included.
bool OneColour(SDL_Surface& surface) {
    SDL_LockSurface(&surface);
    const auto* first = static_cast<const Uint8*>(surface.pixels);
    bool same = true;
    for (int y = 0; y < surface.h && same; ++y) {
        const Uint8* row = first + static_cast<std::ptrdiff_t>(y) * surface.pitch;
        for (int x = 0; x < surface.w && same; ++x) {
            same = std::equal(first, first + 4, row + static_cast<std::ptrdiff_t>(x) * 4);
        }
    }
    SDL_UnlockSurface(&surface);
    return same;
}

// Rasters larger than a phone's screen (1080 × 1920) may be made at half resolution.
constexpr int kHalvedFrom = 1080 * 1920;
// A flat image: regions of one colour, so that few pixels of its probe differ from a
// neighbour (the edges of two discs are about a fifth); detail or a gradient gives many.
constexpr int kMostEdgePercent = 25;

bool Flat(SDL_Surface& surface) {
    SDL_LockSurface(&surface);
    const auto pixel = [&surface](int x, int y) {
        return static_cast<const Uint8*>(surface.pixels) +
               static_cast<std::ptrdiff_t>(y) * surface.pitch + static_cast<std::ptrdiff_t>(x) * 4;
    };
    int edges = 0;
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            const Uint8* here = pixel(x, y);
            const bool differs =
                (x + 1 < surface.w && !std::equal(here, here + 4, pixel(x + 1, y))) ||
                (y + 1 < surface.h && !std::equal(here, here + 4, pixel(x, y + 1)));
            edges += differs ? 1 : 0;
        }
    }
    SDL_UnlockSurface(&surface);
    return edges * 100 <= kMostEdgePercent * surface.w * surface.h;
}

}  // namespace

SpriteTextures::SpriteTextures(SDL_Renderer& renderer, std::filesystem::path folder,
                               platform::Log& log, bool bakeTints)
    : renderer_(renderer), folder_(std::move(folder)), log_(log), bakeTints_(bakeTints) {}

bool SpriteTextures::Settled(const Key& key) {
    Wish& wish = asked_[key];
    if (wish.lastFrame + 1 == frame_) {
        ++wish.frames;
    } else if (wish.lastFrame != frame_) {
        wish.frames = 1;
    }
    wish.lastFrame = frame_;
    return wish.frames >= kSettledFrames;
}

const SpriteTextures::Entry* SpriteTextures::Find(const Key& key) {
    auto found = textures_.find(key);
    if (found == textures_.end()) {
        return nullptr;
    }
    found->second.lastUsed = frame_;
    return &found->second;
}

SpriteTextures::Key SpriteTextures::KeyOf(std::string name, int width, int height,
                                          std::uint32_t rgba, const SpriteShare& seen) {
    const RasterPart part = PartFor(width, height, seen);
    return {std::move(name), width, height, rgba, part.x, part.y, part.width, part.height};
}

SpriteTexture SpriteTextures::Get(std::string_view sprite, float width, float height,
                                  const engine::Color& tint, const SpriteShare& seen) {
    std::string name(sprite);
    const std::uint32_t rgba = Packed(tint);
    // Discs are drawn again in any colour faster than a raster is copied and tinted: their
    // colours go straight into their pixels, with no untinted copy kept.
    const bool direct = bakeTints_ && rgba != kUntinted && Discs(name) != nullptr;
    const auto keyed = [&](Key key) {
        if (direct) {
            std::get<3>(key) = rgba;
        }
        return key;
    };
    Key base = KeyOf(name, Whole(width), Whole(height), kUntinted, seen);
    const Entry* entry = Find(keyed(base));
    if (entry == nullptr && !Settled(base)) {
        const Key exact = base;
        base = KeyOf(name, RasterStep(width), RasterStep(height), kUntinted, seen);
        standIns_ = standIns_ || base != exact;
        entry = Find(keyed(base));
    }
    if (entry == nullptr) {
        entry = Make(keyed(base));
    }
    if (entry == nullptr) {
        return {};
    }
    if (direct) {
        return {entry->texture.get(), true, entry->covers};
    }
    if (!bakeTints_ || rgba == kUntinted) {
        return {entry->texture.get(), false, entry->covers};
    }
    Key tinted = base;
    std::get<3>(tinted) = rgba;
    if (const Entry* baked = Find(tinted)) {
        return {baked->texture.get(), true, baked->covers};
    }
    // Baked at once, even for a colour that changes every frame (a fade): multiplying the
    // pixels once costs less than the software renderer's tinted blend of them.
    Entry& untinted = textures_.find(base)->second;
    if (untinted.fading.texture && untinted.fading.rgba == rgba) {
        untinted.fading.lastUsed = frame_;
        return {untinted.fading.texture.get(), true, untinted.covers};
    }
    // A new colour again the frame after one (a fade): into the texture the last step went
    // into, in one pass and without making one.
    const bool fading = untinted.lastBaked + 1 >= frame_ && untinted.fading.lastUsed != frame_;
    untinted.lastBaked = frame_;
    if (fading && BakeInPlace(untinted, rgba)) {
        return {untinted.fading.texture.get(), true, untinted.covers};
    }
    if (const Entry* baked = Bake(untinted, tinted)) {
        return {baked->texture.get(), true, baked->covers};
    }
    return {entry->texture.get(), false, entry->covers};
}

bool SpriteTextures::BakeInPlace(Entry& base, std::uint32_t rgba) {
    if (!base.pixels) {
        return false;
    }
    SDL_Surface& from = *base.pixels;
    if (!base.fading.texture) {
        base.fading.texture.reset(SDL_CreateTexture(&renderer_, from.format->format,
                                                    SDL_TEXTUREACCESS_STREAMING, from.w, from.h));
        if (!base.fading.texture) {
            return false;
        }
        SDL_SetTextureBlendMode(base.fading.texture.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(base.fading.texture.get(), SDL_ScaleModeLinear);
    }
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(base.fading.texture.get(), nullptr, &pixels, &pitch) != 0) {
        return false;
    }
    // A surface over the texture's own pixels, to bake into.
    const SurfaceHandle into(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels, from.w, from.h, 32, pitch, from.format->format));
    if (into) {
        BakeTint(from, *into, rgba);
    }
    SDL_UnlockTexture(base.fading.texture.get());
    if (!into) {
        return false;
    }
    base.fading.rgba = rgba;
    base.fading.lastUsed = frame_;
    return true;
}

const SpriteTextures::Entry* SpriteTextures::Bake(const Entry& base, const Key& tinted) {
    if (!base.pixels) {
        return nullptr;
    }
    SurfaceHandle surface(TintedCopy(*base.pixels, std::get<3>(tinted)));
    if (!surface) {
        return nullptr;
    }
    TextureHandle texture(SDL_CreateTextureFromSurface(&renderer_, surface.get()));
    if (!texture) {
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    Entry& entry = textures_[tinted];
    entry.texture = std::move(texture);
    entry.covers = base.covers;
    entry.lastUsed = frame_;
    return &entry;
}

bool SpriteTextures::Prepare(std::string_view sprite, float width, float height,
                             const engine::Color& tint) {
    const Key base = KeyOf(std::string(sprite), Whole(width), Whole(height), kUntinted, {});
    bool made = false;
    if (Find(base) == nullptr) {
        if (Make(base) == nullptr) {
            return false;
        }
        made = true;
    }
    const std::uint32_t rgba = Packed(tint);
    if (bakeTints_ && rgba != kUntinted) {
        Key tinted = base;
        std::get<3>(tinted) = rgba;
        if (const Entry* untinted = Find(base);
            untinted != nullptr && Find(tinted) == nullptr && Bake(*untinted, tinted) != nullptr) {
            made = true;
        }
    }
    return made;
}

const std::string* SpriteTextures::SvgText(const std::string& sprite) {
    auto found = svgs_.find(sprite);
    if (found == svgs_.end()) {
        std::optional<std::string> text;
        const bool plainName = !sprite.empty() && sprite.find('/') == std::string::npos &&
                               sprite.find("..") == std::string::npos;
        if (plainName) {
            std::ifstream in(folder_ / (sprite + ".svg"), std::ios::binary);
            std::ostringstream read;
            read << in.rdbuf();
            if (in) {
                text = std::move(read).str();
            }
        }
        if (!text) {
            log_.Write("sprite '" + sprite + "' has no file " + (sprite + ".svg") +
                       " in the sprites folder; it is not drawn");
        }
        found = svgs_.emplace(sprite, std::move(text)).first;
    }
    return found->second ? &*found->second : nullptr;
}

const FlatDiscs* SpriteTextures::Discs(const std::string& sprite) {
    auto found = discs_.find(sprite);
    if (found == discs_.end()) {
        const std::string* svg = SvgText(sprite);
        found = discs_.emplace(sprite, svg != nullptr ? ReadFlatDiscs(*svg) : std::nullopt).first;
    }
    return found->second ? &*found->second : nullptr;
}

const SpriteTextures::Entry* SpriteTextures::Make(const Key& key) {
    const auto& [sprite, width, height, rgba, x, y, w, h] = key;
    const std::string* svg = SvgText(sprite);
    if (svg == nullptr) {
        return nullptr;
    }
    // What the texture holds, as a share of the sprite, and in the pixels of the raster made.
    int rasterWidth = width;
    int rasterHeight = height;
    RasterPart part{x, y, w, h};
    SurfaceHandle surface;
    const FlatDiscs* discs = Discs(sprite);
    if (discs != nullptr) {
        surface = DrawFlatDiscs(*discs, width, height, part);
    } else if (w * h > kProbe * kProbe * 4) {
        // A large image of one colour throughout (a dimming layer, say) is drawn stretched
        // from a small raster of it: the same pixels without rasterising millions of them.
        surface = Rasterise(*svg, kProbe, kProbe, {0, 0, kProbe, kProbe});
        if (surface && OneColour(*surface)) {
            part = {0, 0, width, height};
        } else {
            // A flat shape larger than the screen (a ring of light) at half the resolution,
            // stretched: only its edges could tell, by a pixel.
            if (surface && width * height > kHalvedFrom && Flat(*surface)) {
                rasterWidth = (width + 1) / 2;
                rasterHeight = (height + 1) / 2;
                const int left = x / 2;
                const int top = y / 2;
                part = {left, top, std::min(rasterWidth, (x + w + 1) / 2) - left,
                        std::min(rasterHeight, (y + h + 1) / 2) - top};
            }
            surface.reset();
        }
    }
    if (!surface && discs == nullptr) {
        surface = Rasterise(*svg, rasterWidth, rasterHeight, part);
    }
    if (surface && rgba != kUntinted) {
        BakeTint(*surface, rgba);
    }
    SurfaceHandle pixels;
    if (surface && bakeTints_ && rgba == kUntinted) {
        pixels.reset(SDL_DuplicateSurface(surface.get()));  // what tints are baked from
    }
    TextureHandle texture;
    if (surface) {
        texture.reset(SDL_CreateTextureFromSurface(&renderer_, surface.get()));
    }
    if (!texture) {
        // Remembered as missing so that a broken file is reported once, not every frame.
        log_.Write("sprite '" + sprite + "' does not rasterise: " + SDL_GetError());
        svgs_[sprite].reset();
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    ++rasters_;
    Entry& entry = textures_[key];
    entry.texture = std::move(texture);
    entry.pixels = std::move(pixels);
    const auto share = [](int at, int of) {
        return static_cast<float>(at) / static_cast<float>(of);
    };
    entry.covers = {share(part.x, rasterWidth), share(part.y, rasterHeight),
                    share(part.x + part.width, rasterWidth),
                    share(part.y + part.height, rasterHeight)};
    entry.lastUsed = frame_;
    return &entry;
}

void SpriteTextures::EndFrame() {
    ++frame_;
    unsettled_ = std::exchange(standIns_, false);
    // Colours that were not drawn again at once (a fade's steps) go soon: they come back
    // cheaply from the untinted pixels.
    std::erase_if(textures_, [this](const auto& item) {
        return std::get<3>(item.first) != kUntinted &&
               item.second.lastUsed + kSettledFrames < frame_;
    });
    if (frame_ % 60 != 0) {
        return;
    }
    std::erase_if(textures_,
                  [this](const auto& item) { return item.second.lastUsed + kKeepFrames < frame_; });
    std::erase_if(
        asked_, [this](const auto& item) { return item.second.lastFrame + kKeepFrames < frame_; });
}

}  // namespace corvela::backends
