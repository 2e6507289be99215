/*
 * Registers Button and exposes its click handler as the member "onClick".
 */
#include "platform/ui/Button.h"

#include "platform/engine/ComponentRegistry.h"

namespace corvela::ui {

void Button::Register(engine::ComponentRegistry& registry) {
    registry.Add<Button>("Button").Member("onClick", &Button::clicked_);
}

}  // namespace corvela::ui
