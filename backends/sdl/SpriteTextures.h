#pragma once

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/Log.h"
#include "platform/engine/Color.h"
#include "sdl/DiscRaster.h"
#include "sdl/SdlHandles.h"

namespace corvela::backends {

// A share of a sprite's rectangle, each side from 0 to 1 (left, top: 0; right, bottom: 1).
struct SpriteShare {
    float left = 0;
    float top = 0;
    float right = 1;
    float bottom = 1;

    friend bool operator==(const SpriteShare&, const SpriteShare&) = default;
};

struct SpriteTexture {
    SDL_Texture* texture = nullptr;  // null: nothing to draw
    bool tinted = false;             // the colour is in the pixels already
    SpriteShare covers;              // the part of the sprite the texture holds
};

// Sprite images as textures, rasterised from <folder>/<name>.svg at the pixel size they are
// drawn at. A size held for a few frames in a row gets a raster of exactly that size; a size
// that keeps changing (a tween) takes the nearest larger of a few sizes, so an animation does
// not rasterise anew each frame. Of a sprite larger than the screen only the part that is
// seen is rasterised (to a grid of whole tiles, so that a small move keeps its raster), so no
// raster is larger than the screen; one of flat colours larger than a phone's screen is made
// at half resolution and stretched; one of flat discs only is drawn without the rasteriser, at
// full resolution. Textures unused for a while are freed.
//
// For a software renderer, which tints slowly, every colour is baked into a texture of its own,
// from the untinted raster's pixels; a colour not drawn again within a few frames is dropped.
class SpriteTextures {
  public:
    SpriteTextures(SDL_Renderer& renderer, std::filesystem::path folder, platform::Log& log,
                   bool bakeTints);

    // What to draw `sprite` with at `width` × `height` pixels in `tint`; no texture when the
    // sprite has no file or does not rasterise (said once in the log).
    // `seen` is the part of it on the screen; the texture may cover more.
    SpriteTexture Get(std::string_view sprite, float width, float height, const engine::Color& tint,
                      const SpriteShare& seen = {});

    // Makes the textures that Get would settle on for these arguments, ahead of their first
    // frame; false when they were there already (or the sprite does not rasterise).
    bool Prepare(std::string_view sprite, float width, float height, const engine::Color& tint);

    // Call once a frame, after drawing: frees what the last few seconds did not use.
    void EndFrame();
    // The frame just ended drew a stand-in: a raster of a nearby size, or an untinted one
    // where a tinted one is due. The same frame drawn a few times more replaces them.
    bool Unsettled() const { return unsettled_; }
    // Whether the frame being drawn has used a stand-in so far.
    bool StandInsThisFrame() const { return standIns_; }

    std::size_t TextureCount() const { return textures_.size(); }
    // How many rasters were made so far, for tests of the cache.
    std::size_t RasterCount() const { return rasters_; }

  private:
    static constexpr std::uint32_t kUntinted = 0xFFFFFFFF;
    // Name, size, RGBA, and the part rasterised: x, y, width, height in the size's pixels.
    using Key = std::tuple<std::string, int, int, std::uint32_t, int, int, int, int>;
    struct Entry {
        TextureHandle texture;
        SurfaceHandle pixels;  // an untinted raster's, where tints are baked
        SpriteShare covers;
        std::uint64_t lastUsed = 0;
        // Of an untinted raster: the last frame a colour was baked from it, and the texture
        // a fade's colours are baked into one after another.
        std::uint64_t lastBaked = 0;
        struct {
            TextureHandle texture;
            std::uint32_t rgba = kUntinted;
            std::uint64_t lastUsed = 0;
        } fading;
    };
    // How long a key has been asked for, frame after frame.
    struct Wish {
        std::uint64_t lastFrame = 0;
        int frames = 0;
    };

    static Key KeyOf(std::string name, int width, int height, std::uint32_t rgba,
                     const SpriteShare& seen);
    bool Settled(const Key& key);
    const Entry* Find(const Key& key);
    const Entry* Make(const Key& key);
    // The tinted texture made from `base`'s pixels; null when it keeps none.
    const Entry* Bake(const Entry& base, const Key& tinted);
    // Bakes the colour into the base's fading texture; false when that cannot be done.
    bool BakeInPlace(Entry& base, std::uint32_t rgba);
    const std::string* SvgText(const std::string& sprite);
    // The sprite's discs when it is made of nothing else; null otherwise.
    const FlatDiscs* Discs(const std::string& sprite);

    SDL_Renderer& renderer_;
    std::filesystem::path folder_;
    platform::Log& log_;
    bool bakeTints_;
    std::uint64_t frame_ = 1;
    std::size_t rasters_ = 0;
    bool standIns_ = false;
    bool unsettled_ = false;
    std::map<Key, Entry> textures_;
    std::map<Key, Wish> asked_;
    std::map<std::string, std::optional<std::string>, std::less<>> svgs_;
    std::map<std::string, std::optional<FlatDiscs>, std::less<>> discs_;
};

}  // namespace corvela::backends
