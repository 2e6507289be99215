#pragma once

#include <optional>

#include "platform/engine/Component.h"
#include "platform/engine/EventBinding.h"
#include "platform/engine/Pivot.h"
#include "platform/engine/Vec.h"

namespace corvela::engine {
class ComponentRegistry;
}

namespace corvela::ui {

// A box that takes touches: press (true) and release (false) of a touch that began on it, and
// drag-over each time a touch that began on a collider enters it.
class Collider : public engine::Component {
  public:
    // In the object's own space: `size` centred on the object when one is set, else the
    // rectangle of the widget on the same object; none without either.
    std::optional<engine::Rect> LocalBox() const;
    // The depth of the widget on the same object, 0 without one: the topmost collider wins.
    int Depth() const;

    void SetSize(engine::Vec2 size) { size_ = size; }
    engine::EventBinding<bool>& Pressed() { return pressed_; }
    engine::EventBinding<>& DraggedOver() { return draggedOver_; }

    static void Register(engine::ComponentRegistry& registry);

  private:
    engine::Vec2 size_;  // zero: use the widget's rectangle
    engine::EventBinding<bool> pressed_;
    engine::EventBinding<> draggedOver_;
};

}  // namespace corvela::ui
