/*
 * Registers Panel and exposes its alpha as the member "alpha".
 */
#include "platform/ui/Panel.h"

#include "platform/engine/ComponentRegistry.h"

namespace corvela::ui {

void Panel::Register(engine::ComponentRegistry& registry) {
    registry.Add<Panel>("Panel").Member("alpha", &Panel::alpha_);
}

}  // namespace corvela::ui
