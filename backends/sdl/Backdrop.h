#pragma once

#include <SDL.h>

#include <functional>
#include <vector>

#include "layout/PixelFrame.h"
#include "platform/engine/Color.h"
#include "platform/engine/DrawList.h"
#include "sdl/SdlHandles.h"

namespace corvela::backends {

// The large translucent shapes at the back of a frame (the splash's rings of light), drawn
// once over the clear colour into a texture of the output's size and then copied each frame:
// one copy instead of several blends over the whole screen. The texture is made with the same
// drawing calls into the same pixel format, so it holds the very pixels they would give.
class Backdrop {
  public:
    explicit Backdrop(SDL_Renderer& renderer) : renderer_(renderer) {}

    // How many items at the front of the list make the backdrop: two or more sprites, each
    // translucent and covering a quarter of the output or more; 0 when the list has none.
    static std::size_t Leading(const engine::DrawList& list, const PixelFrame& frame);

    // Puts the clear colour and the first `count` items of `list` on the output, from the
    // texture when they are the same as last time. `draw` draws one item; it reports whether
    // everything it drew was final (no stand-in), else the texture is made again next time.
    void Draw(const engine::DrawList& list, std::size_t count, const engine::Color& clear,
              const PixelFrame& frame, const std::function<bool(const engine::SpriteItem&)>& draw);

  private:
    bool Same(const engine::DrawList& list, std::size_t count, const engine::Color& clear,
              const PixelFrame& frame) const;
    bool Make(const engine::DrawList& list, std::size_t count, const engine::Color& clear,
              const PixelFrame& frame, const std::function<bool(const engine::SpriteItem&)>& draw);

    SDL_Renderer& renderer_;
    TextureHandle texture_;
    int width_ = 0;
    int height_ = 0;
    bool valid_ = false;
    engine::Color clear_;
    std::vector<engine::SpriteItem> items_;
};

}  // namespace corvela::backends
