#pragma once

#include "platform/engine/Color.h"
#include "platform/engine/Renderer.h"

namespace corvela::backends {

// Draws the engine's draw list on the page's canvas at its real pixel size: sprites rasterised
// from their SVG files at the size they are shown, text in the page's font.
class WebRenderer final : public engine::Renderer {
  public:
    void Draw(const ui::DrawList& list) override;

    // What shows where nothing is drawn.
    void SetClearColor(const engine::Color& color) { clear_ = color; }

  private:
    engine::Color clear_{0, 0, 0, 1};
};

}  // namespace corvela::backends
