#pragma once

#include <string>

#include "platform/ui/Widget.h"

namespace corvela::engine {
class ComponentRegistry;
}

namespace corvela::ui {

// Text with colour markup and line feeds. The renderer measures and places the text block so
// that its pivot point sits at the object's position.
class Label : public Widget {
  public:
    const std::string& Text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    float FontSize() const { return fontSize_; }
    void SetFontSize(float size) { fontSize_ = size; }
    // Baseline to baseline, in font sizes.
    float LineSpacing() const { return lineSpacing_; }

    void AppendDrawItem(const engine::Affine2D& toView, float alpha,
                        std::vector<DrawItem>& out) const override;

    static void Register(engine::ComponentRegistry& registry);

  private:
    std::string text_;
    float fontSize_ = 30;
    float lineSpacing_ = 1.2f;
};

}  // namespace corvela::ui
