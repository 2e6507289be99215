#pragma once

#include <SDL.h>

#include <filesystem>
#include <string>
#include <vector>

#include "layout/PixelFrame.h"
#include "platform/Log.h"
#include "platform/engine/Color.h"
#include "platform/engine/DrawList.h"
#include "platform/engine/Renderer.h"
#include "sdl/Backdrop.h"
#include "sdl/SpriteTextures.h"
#include "sdl/TextTextures.h"

namespace corvela::backends {

struct SdlRendererPaths {
    std::filesystem::path sprites;  // <name>.svg files
    std::filesystem::path font;     // a TrueType file
};

// Draws the engine's draw list with an SDL renderer at the output's real pixel size: on a
// window, or on the texture or surface it renders into.
class SdlRenderer final : public engine::Renderer {
  public:
    // Throws std::runtime_error when the font cannot be read.
    SdlRenderer(SDL_Renderer& renderer, const SdlRendererPaths& paths, platform::Log& log);

    void Draw(const engine::DrawList& list) override;
    bool Unsettled() const override { return sprites_.Unsettled(); }
    // Rasterises one sprite that the last frame placed off screen, so that it is ready when
    // it slides in.
    bool PrepareAhead() override;

    // What shows where nothing is drawn.
    void SetClearColor(const engine::Color& color) { clear_ = color; }

    SpriteTextures& Sprites() { return sprites_; }
    TextTextures& Texts() { return texts_; }

  private:
    PixelFrame FrameFor(const engine::DrawList& list) const;
    void DrawSprite(const engine::SpriteItem& sprite, const PixelFrame& frame);
    void CopyOnScreen(SDL_Texture* texture, const SDL_FRect& target, const PixelFrame& frame);
    void DrawLabel(const engine::LabelItem& label, const PixelFrame& frame);

    // A sprite the last frame left out, as it would be drawn.
    struct Unseen {
        std::string sprite;
        float width;
        float height;
        engine::Color color;
    };

    SDL_Renderer& renderer_;
    std::vector<Unseen> unseen_;
    SpriteTextures sprites_;
    Backdrop backdrop_{renderer_};
    TextTextures texts_;
    engine::Color clear_{0, 0, 0, 1};
};

}  // namespace corvela::backends
