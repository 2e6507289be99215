#pragma once

#include <string>
#include <vector>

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
    void SetFontSize(float size) {
        if (designedFontSize_ <= 0) {
            designedFontSize_ = fontSize_;
        }
        fontSize_ = size;
    }
    // The size the scene gave, whatever fitting did since.
    float DesignedFontSize() const { return designedFontSize_ > 0 ? designedFontSize_ : fontSize_; }
    // The box a screen fits the texts it gives this label into (ui::FitLabelText); 0 leaves
    // the text as it is, or its height free.
    float FitWidth() const { return fitWidth_; }
    float FitHeight() const { return fitHeight_; }
    // Baseline to baseline, in font sizes.
    float LineSpacing() const { return lineSpacing_; }

    void AppendDrawItem(const engine::Affine2D& toView, float alpha,
                        std::vector<engine::DrawItem>& out) const override;

    static void Register(engine::ComponentRegistry& registry);

  private:
    std::string text_;
    // The text parsed for the colour it was last drawn in: a frame draws every label.
    mutable std::string parsedText_;
    mutable engine::Color parsedColor_;
    mutable std::vector<std::vector<engine::TextRun>> parsedLines_;
    float fontSize_ = 30;
    float designedFontSize_ = 0;
    float lineSpacing_ = 1.2f;
    float fitWidth_ = 0;
    float fitHeight_ = 0;
};

}  // namespace corvela::ui
