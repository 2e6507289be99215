#pragma once

#include <string>
#include <vector>

#include "layout/PixelFrame.h"
#include "platform/engine/Color.h"
#include "platform/engine/DrawList.h"
#include "platform/engine/Renderer.h"

namespace corvela::backends {

// Draws the engine's draw list on the page's canvas at its real pixel size: sprites rasterised
// from their SVG files at the size they are shown, text in the page's font. A frame makes only
// a few new rasters (the page's side keeps the budget): until the rest are made it is
// unsettled; sprites placed off screen (a pop-up waiting to slide in) are rasterised ahead
// while the page is idle.
class WebRenderer final : public engine::Renderer {
  public:
    void Draw(const engine::DrawList& list) override;
    bool Unsettled() const override;
    bool PrepareAhead() override;

    // What shows where nothing is drawn.
    void SetClearColor(const engine::Color& color) { clear_ = color; }

  private:
    struct Raster {
        std::string sprite;
        int width;
        int height;
        int r;
        int g;
        int b;
    };

    void DrawSprite(const engine::SpriteItem& sprite, const PixelFrame& frame);

    engine::Color clear_{0, 0, 0, 1};
    std::vector<Raster> unseen_;
};

}  // namespace corvela::backends
