/*
 * Finds the marked object that lies topmost in the view and invokes the click handlers of its
 * enabled buttons. The search walks the world and keeps the best candidate so far, and the press
 * runs that search afresh on each call. A candidate needs an enabled marker and an enabled
 * collider whose box is centred inside the view.
 */
#include "platform/ui/BackKeyButton.h"

#include <cmath>
#include <optional>
#include <utility>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/View.h"
#include "platform/engine/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Collider.h"

namespace corvela::ui {

namespace {

// Whether the collider's box reaches into the view: a pop-up parked off screen is closed.
bool OnScreen(const engine::GameObject& object, const Collider& collider,
              const engine::View& view) {
    const std::optional<engine::Rect> box = collider.LocalBox();
    if (!box) {
        return false;
    }
    const engine::Affine2D world = object.WorldMatrix();
    const engine::Vec2 centre = world.Apply(box->Center()) - view.center;
    // The centre alone decides, and an edge counts as outside: in a view 720 wide, an offset of
    // 359 passes and 360 does not.
    return std::abs(centre.x) < view.Width() / 2 && std::abs(centre.y) < view.Height() / 2;
}

}  // namespace

void BackKeyButton::Register(engine::ComponentRegistry& registry) {
    registry.Add<BackKeyButton>("BackKeyButton");
}

engine::GameObject* TopShownBackKeyButton(const engine::World& world, const engine::View& view) {
    engine::GameObject* top = nullptr;
    std::pair<int, std::uint64_t> topOrder{};
    world.Walk([&](engine::GameObject& object) {
        if (!object.ActiveSelf()) {
            return false;
        }
        const auto* marker = object.GetComponent<BackKeyButton>();
        const auto* collider = object.GetComponent<Collider>();
        if (marker != nullptr && marker->Enabled() && collider != nullptr && collider->Enabled() &&
            OnScreen(object, *collider, view)) {
            // Depth is compared first, so at equal depth the larger serial wins.
            const std::pair order{collider->Depth(), collider->Serial()};
            // The null test lets the first candidate in even when its depth is negative and would
            // lose to the initial order of zeros.
            if (top == nullptr || order > topOrder) {
                top = &object;
                topOrder = order;
            }
        }
        return true;
    });
    return top;
}

bool PressShownBackKeyButton(const engine::World& world, const engine::View& view) {
    engine::GameObject* top = TopShownBackKeyButton(world, view);
    if (top == nullptr) {
        return false;
    }
    for (const auto& component : top->Components()) {
        if (auto* button = dynamic_cast<Button*>(component.get());
            button != nullptr && button->Enabled()) {
            button->Clicked().Invoke(*button);
        }
    }
    return true;
}

}  // namespace corvela::ui
