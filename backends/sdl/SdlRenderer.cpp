#include "sdl/SdlRenderer.h"

#include <algorithm>
#include <cmath>
#include <variant>
#include <vector>

#include "layout/TextLayout.h"
#include "sdl/Backdrop.h"
#include "sdl/DrawColor.h"

namespace corvela::backends {

namespace {

void Tint(SDL_Texture* texture, const engine::Color& color) {
    SDL_SetTextureColorMod(texture, Channel(color.r), Channel(color.g), Channel(color.b));
    SDL_SetTextureAlphaMod(texture, Channel(color.a));
}

// SDL's software renderer spends four times as long on a tinted blend as on a plain one.
bool IsSoftware(SDL_Renderer& renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(&renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// Half a pixel or less of either side draws nothing worth a raster.
constexpr float kSmallest = 0.5f;

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer& renderer, const SdlRendererPaths& paths, platform::Log& log)
    : renderer_(renderer),
      sprites_(renderer, paths.sprites, log, IsSoftware(renderer)),
      texts_(renderer, paths.font, log, IsSoftware(renderer)) {}

PixelFrame SdlRenderer::FrameFor(const engine::DrawList& list) const {
    int width = 0;
    int height = 0;
    if (SDL_Texture* target = SDL_GetRenderTarget(&renderer_)) {
        SDL_QueryTexture(target, nullptr, nullptr, &width, &height);
    } else {
        SDL_GetRendererOutputSize(&renderer_, &width, &height);
    }
    return {static_cast<float>(std::max(1, width)), static_cast<float>(std::max(1, height)),
            list.viewHeight > 0 ? list.viewHeight : 800};
}

void SdlRenderer::Draw(const engine::DrawList& list) {
    unseen_.clear();
    const PixelFrame frame = FrameFor(list);
    const std::size_t backdrop = Backdrop::Leading(list, frame);
    if (backdrop > 0) {
        backdrop_.Draw(list, backdrop, clear_, frame, [&](const engine::SpriteItem& sprite) {
            DrawSprite(sprite, frame);
            return !sprites_.StandInsThisFrame();
        });
    } else {
        ClearTo(renderer_, clear_);
    }
    for (std::size_t i = backdrop; i < list.items.size(); ++i) {
        const engine::DrawItem& item = list.items[i];
        if (const auto* sprite = std::get_if<engine::SpriteItem>(&item.content)) {
            DrawSprite(*sprite, frame);
        } else if (const auto* label = std::get_if<engine::LabelItem>(&item.content)) {
            DrawLabel(*label, frame);
        }
    }
    sprites_.EndFrame();
    texts_.EndFrame();
}

bool SdlRenderer::PrepareAhead() {
    while (!unseen_.empty()) {
        const Unseen next = std::move(unseen_.back());
        unseen_.pop_back();
        if (sprites_.Prepare(next.sprite, next.width, next.height, next.color)) {
            return true;
        }
    }
    return false;
}

void SdlRenderer::DrawSprite(const engine::SpriteItem& sprite, const PixelFrame& frame) {
    const float scale = frame.PixelsPerUnit();
    const float width = sprite.size.x * scale;
    const float height = sprite.size.y * scale;
    if (sprite.color.a <= 0 || width < kSmallest || height < kSmallest) {
        return;
    }
    if (frame.OffScreen(sprite.corners)) {
        // One larger than the screen is rasterised in part, once it is seen.
        if (width <= frame.pixelWidth && height <= frame.pixelHeight) {
            unseen_.push_back({sprite.sprite, width, height, sprite.color});
        }
        return;
    }
    const engine::Vec2 center = frame.ToPixels(sprite.center);
    SDL_FRect target{center.x - width / 2, center.y - height / 2, width, height};
    const bool upright = sprite.rotation == 0 && !sprite.mirrored;
    SpriteShare seen;
    if (upright) {
        // Whole pixels keep an upright raster as sharp as it was made.
        target.x = std::round(target.x);
        target.y = std::round(target.y);
        target.w = std::round(target.w);
        target.h = std::round(target.h);
        seen = {(0 - target.x) / target.w, (0 - target.y) / target.h,
                (frame.pixelWidth - target.x) / target.w,
                (frame.pixelHeight - target.y) / target.h};
    }
    const SpriteTexture texture = sprites_.Get(sprite.sprite, width, height, sprite.color, seen);
    if (texture.texture == nullptr) {
        return;
    }
    Tint(texture.texture, texture.tinted ? engine::Color{} : sprite.color);
    if (upright) {
        // On whole pixels too, or SDL would stretch a raster of the very size by a hair.
        const SpriteShare& part = texture.covers;
        const float left = std::round(part.left * target.w);
        const float top = std::round(part.top * target.h);
        const SDL_FRect covered{target.x + left, target.y + top,
                                std::round(part.right * target.w) - left,
                                std::round(part.bottom * target.h) - top};
        // The plain copy: SDL's software renderer turns every turned or flipped copy into a
        // temporary surface first, which costs more than the blend.
        CopyOnScreen(texture.texture, covered, frame);
        return;
    }
    // SDL turns clockwise on a y-down screen; the engine counter-clockwise on a y-up one.
    SDL_RenderCopyExF(&renderer_, texture.texture, nullptr, &target, -sprite.rotation, nullptr,
                      sprite.mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

// Only the texture's pixels that reach the output: SDL's software renderer stretches a copy
// into a temporary surface of the whole target first, which for a dimming layer twice the
// screen's size is most of a frame. The part is whole texture pixels, so it lands where the
// whole would.
void SdlRenderer::CopyOnScreen(SDL_Texture* texture, const SDL_FRect& target,
                               const PixelFrame& frame) {
    const float left = std::max(target.x, 0.0f);
    const float top = std::max(target.y, 0.0f);
    const float right = std::min(target.x + target.w, frame.pixelWidth);
    const float bottom = std::min(target.y + target.h, frame.pixelHeight);
    if (right <= left || bottom <= top) {
        return;
    }
    if (left == target.x && top == target.y && right == target.x + target.w &&
        bottom == target.y + target.h) {
        SDL_RenderCopyF(&renderer_, texture, nullptr, &target);
        return;
    }
    int width = 0;
    int height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    const float perPixelX = target.w / static_cast<float>(width);
    const float perPixelY = target.h / static_cast<float>(height);
    const auto first = [](float offset, float perPixel, int most) {
        return std::clamp(static_cast<int>(std::floor(offset / perPixel)), 0, most);
    };
    const auto last = [](float offset, float perPixel, int most) {
        return std::clamp(static_cast<int>(std::ceil(offset / perPixel)), 0, most);
    };
    const int x0 = first(left - target.x, perPixelX, width);
    const int y0 = first(top - target.y, perPixelY, height);
    const int x1 = last(right - target.x, perPixelX, width);
    const int y1 = last(bottom - target.y, perPixelY, height);
    const SDL_Rect source{x0, y0, x1 - x0, y1 - y0};
    const SDL_FRect part{target.x + static_cast<float>(x0) * perPixelX,
                         target.y + static_cast<float>(y0) * perPixelY,
                         static_cast<float>(x1 - x0) * perPixelX,
                         static_cast<float>(y1 - y0) * perPixelY};
    SDL_RenderCopyF(&renderer_, texture, &source, &part);
}

void SdlRenderer::DrawLabel(const engine::LabelItem& label, const PixelFrame& frame) {
    const float scale = frame.PixelsPerUnit();
    const int pixelSize = static_cast<int>(std::lround(label.fontSize * scale));
    if (pixelSize < 1 || label.lines.empty()) {
        return;
    }
    std::vector<std::vector<TextTexture>> textures;
    std::vector<std::vector<float>> widths;
    for (const auto& line : label.lines) {
        auto& lineTextures = textures.emplace_back();
        auto& lineWidths = widths.emplace_back();
        for (const engine::TextRun& run : line) {
            lineTextures.push_back(texts_.Get(run.text, pixelSize, run.color));
            lineWidths.push_back(static_cast<float>(lineTextures.back().width));
        }
    }
    const engine::Vec2 anchor = frame.ToPixels(label.position);
    const TextBlockLayout block = LayOutText(widths, static_cast<float>(texts_.LineBox(pixelSize)),
                                             label.lineHeight * scale, label.pivot, anchor);
    const bool upright = label.rotation == 0;
    for (std::size_t i = 0; i < label.lines.size(); ++i) {
        for (std::size_t j = 0; j < label.lines[i].size(); ++j) {
            const TextTexture& text = textures[i][j];
            const engine::Color& color = label.lines[i][j].color;
            if (text.texture == nullptr || color.a <= 0) {
                continue;
            }
            const engine::Vec2 corner = block.runs[i][j];
            SDL_FRect target{corner.x, corner.y, static_cast<float>(text.width),
                             static_cast<float>(text.height)};
            if (upright) {
                // Glyphs are rasterised on the pixel grid; keep them there.
                target.x = std::round(target.x);
                target.y = std::round(target.y);
            }
            SDL_Texture* texture = text.texture;
            Tint(texture, text.tinted ? engine::Color{} : color);
            if (upright) {
                SDL_RenderCopyF(&renderer_, texture, nullptr, &target);
                continue;
            }
            // Every run turns about the block's anchor, so the block turns as one.
            const SDL_FPoint pivot{anchor.x - target.x, anchor.y - target.y};
            SDL_RenderCopyExF(&renderer_, texture, nullptr, &target, -label.rotation, &pivot,
                              SDL_FLIP_NONE);
        }
    }
}

}  // namespace corvela::backends
