#pragma once

#include <string>

#include "platform/ui/Widget.h"

namespace corvela::engine {
class ComponentRegistry;
}

namespace corvela::ui {

// An image from the sprite catalog, by name, stretched over the widget's rectangle.
class Sprite : public Widget {
  public:
    const std::string& SpriteName() const { return spriteName_; }
    void SetSpriteName(std::string name) { spriteName_ = std::move(name); }
    // Width and height become the image's own size.
    void MakePixelPerfect();

    void AppendDrawItem(const engine::Affine2D& toView, float alpha,
                        std::vector<engine::DrawItem>& out) const override;

    static void Register(engine::ComponentRegistry& registry);

  private:
    std::string spriteName_;
};

}  // namespace corvela::ui
