/*
 * Finds an object's touch point in its own space and maps it to world units through the world
 * matrix.
 */
#include "platform/ui/TouchPoint.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Collider.h"
#include "platform/ui/Widget.h"

namespace corvela::ui {

engine::Vec2 TouchPointOf(const engine::GameObject& object) {
    engine::Vec2 local;
    // A collider without a box falls through to the widget.
    if (const auto* collider = object.GetComponent<Collider>(); collider && collider->LocalBox()) {
        local = collider->LocalBox()->Center();
    } else if (const auto* widget = object.GetComponent<Widget>()) {
        local = widget->LocalRect().Center();
    }
    return object.WorldMatrix().Apply(local);
}

}  // namespace corvela::ui
