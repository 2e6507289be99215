/*
 * Keeps the translucent shapes at the back of a frame as one texture. Leading tells how many items
 * qualify, and that count goes to Draw, which asks Same whether the texture still fits, has Make
 * paint it anew if not, and copies it to the output. Where no target texture can be had, Draw
 * clears and draws the items directly.
 */
#include "sdl/Backdrop.h"

#include <variant>

#include "sdl/DrawColor.h"

namespace corvela::backends {

namespace {

constexpr std::size_t kFewestShapes = 2;

bool LargeAndTranslucent(const engine::SpriteItem& sprite, const PixelFrame& frame) {
    // Sizes are compared in output pixels: on an 800 by 600 output the limit is 120000, which a
    // 400 by 300 sprite just reaches.
    const float scale = frame.PixelsPerUnit();
    const float area = sprite.size.x * scale * sprite.size.y * scale;
    return sprite.color.a > 0 && sprite.color.a < 1 &&
           area >= frame.pixelWidth * frame.pixelHeight / 4;
}

}  // namespace

std::size_t Backdrop::Leading(const engine::DrawList& list, const PixelFrame& frame) {
    std::size_t count = 0;
    for (const engine::DrawItem& item : list.items) {
        const auto* sprite = std::get_if<engine::SpriteItem>(&item.content);
        // Counting stops at the first item that does not qualify, because taking a later one into
        // the backdrop would change the drawing order.
        if (sprite == nullptr || !LargeAndTranslucent(*sprite, frame)) {
            break;
        }
        ++count;
    }
    return count >= kFewestShapes ? count : 0;
}

bool Backdrop::Same(const engine::DrawList& list, std::size_t count, const engine::Color& clear,
                    const PixelFrame& frame) const {
    if (!valid_ || clear_ != clear || items_.size() != count ||
        width_ != static_cast<int>(frame.pixelWidth) ||
        height_ != static_cast<int>(frame.pixelHeight)) {
        return false;
    }
    for (std::size_t i = 0; i < count; ++i) {
        // std::get throws for anything but a sprite, so count must not exceed what Leading found
        // for this list.
        if (!(std::get<engine::SpriteItem>(list.items[i].content) == items_[i])) {
            return false;
        }
    }
    return true;
}

bool Backdrop::Make(const engine::DrawList& list, std::size_t count, const engine::Color& clear,
                    const PixelFrame& frame,
                    const std::function<bool(const engine::SpriteItem&)>& draw) {
    const int width = static_cast<int>(frame.pixelWidth);
    const int height = static_cast<int>(frame.pixelHeight);
    // The current target is remembered to be put back after painting. Its pixel format is taken
    // over as well; with no target set, ARGB8888 is used.
    SDL_Texture* output = SDL_GetRenderTarget(&renderer_);
    Uint32 format = SDL_PIXELFORMAT_ARGB8888;
    if (output != nullptr) {
        SDL_QueryTexture(output, &format, nullptr, nullptr, nullptr);
    }
    if (!texture_ || width_ != width || height_ != height) {
        texture_.reset(
            SDL_CreateTexture(&renderer_, format, SDL_TEXTUREACCESS_TARGET, width, height));
        width_ = width;
        height_ = height;
    }
    if (!texture_ || SDL_SetRenderTarget(&renderer_, texture_.get()) != 0) {
        texture_.reset();
        return false;
    }
    // Without blending, the copy in Draw replaces whatever the output held, so no clear is needed
    // there.
    SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_NONE);
    ClearTo(renderer_, clear);
    bool final = true;
    items_.clear();
    for (std::size_t i = 0; i < count; ++i) {
        items_.push_back(std::get<engine::SpriteItem>(list.items[i].content));
        // The draw call stands first so that later items are still painted after one has reported
        // false.
        final = draw(items_.back()) && final;
    }
    SDL_SetRenderTarget(&renderer_, output);
    clear_ = clear;
    // A texture that is not final is still copied in this frame, but Same refuses it in the next.
    valid_ = final;
    return true;
}

void Backdrop::Draw(const engine::DrawList& list, std::size_t count, const engine::Color& clear,
                    const PixelFrame& frame,
                    const std::function<bool(const engine::SpriteItem&)>& draw) {
    if (!Same(list, count, clear, frame) && !Make(list, count, clear, frame, draw)) {
        // No target textures here: drawn as they come.
        valid_ = false;
        ClearTo(renderer_, clear);
        for (std::size_t i = 0; i < count; ++i) {
            draw(std::get<engine::SpriteItem>(list.items[i].content));
        }
        return;
    }
    SDL_RenderCopy(&renderer_, texture_.get(), nullptr, nullptr);
}

}  // namespace corvela::backends
