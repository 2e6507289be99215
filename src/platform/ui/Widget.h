#pragma once

#include <vector>

#include "platform/engine/Affine2D.h"
#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentTypeBuilder.h"
#include "platform/engine/DrawList.h"
#include "platform/engine/Pivot.h"
#include "platform/ui/ComponentKinds.h"

namespace corvela::ui {

// Something drawn: a rectangle of width × height placed by its pivot, with a colour whose
// alpha is the widget's alpha. Drawn when enabled and its object is active in hierarchy,
// ordered by depth, then by creation.
class Widget : public engine::Component {
  public:
    static constexpr std::uint32_t kKinds = kDrawnKind;

    const engine::Color& GetColor() const { return color_; }
    void SetColor(const engine::Color& color) { color_ = color; }
    float Alpha() const { return color_.a; }
    void SetAlpha(float alpha) { color_.a = alpha; }
    float Width() const { return width_; }
    void SetWidth(float width) { width_ = width; }
    float Height() const { return height_; }
    void SetHeight(float height) { height_ = height; }
    engine::Pivot GetPivot() const { return pivot_; }
    void SetPivot(engine::Pivot pivot) { pivot_ = pivot; }
    int Depth() const { return depth_; }
    void SetDepth(int depth) { depth_ = depth; }

    engine::Rect LocalRect() const { return engine::RectAround(pivot_, width_, height_); }

    // `toView` maps the object's space to the view; `alpha` is what the panels above give.
    virtual void AppendDrawItem(const engine::Affine2D& toView, float alpha,
                                std::vector<engine::DrawItem>& out) const = 0;

  protected:
    template <class T>
    static void DescribeWidget(engine::ComponentTypeBuilder<T>& type) {
        type.Member("color", &Widget::color_)
            .Member("width", &Widget::width_)
            .Member("height", &Widget::height_)
            .Member("pivot", &Widget::pivot_)
            .Member("depth", &Widget::depth_);
    }

  private:
    engine::Color color_;
    float width_ = 100;
    float height_ = 100;
    engine::Pivot pivot_ = engine::Pivot::Center;
    int depth_ = 0;
};

}  // namespace corvela::ui
