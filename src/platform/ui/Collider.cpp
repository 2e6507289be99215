/*
 * Answers where a collider's box lies and how deep it sits, borrowing from the Widget on the same
 * object what the collider does not hold itself.
 */
#include "platform/ui/Collider.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Widget.h"

namespace corvela::ui {

std::optional<engine::Rect> Collider::LocalBox() const {
    // Both sides must be positive: a size of (100, 0) counts as unset and falls through to the
    // widget.
    if (size_.x > 0 && size_.y > 0) {
        return engine::RectAround(engine::Pivot::Center, size_.x, size_.y);
    }
    if (const auto* widget = Object().GetComponent<Widget>()) {
        return widget->LocalRect();
    }
    return std::nullopt;
}

int Collider::Depth() const {
    const auto* widget = Object().GetComponent<Widget>();
    return widget ? widget->Depth() : 0;
}

void Collider::Register(engine::ComponentRegistry& registry) {
    registry.Add<Collider>("Collider")
        .Member("size", &Collider::size_)
        .Member("onPress", &Collider::pressed_)
        .Member("onDragOver", &Collider::draggedOver_);
}

}  // namespace corvela::ui
