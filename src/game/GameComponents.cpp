#include "game/GameComponents.h"

#include "platform/engine/ComponentRegistry.h"
#include "play/PlayComponents.h"
#include "screens/Menu.h"
#include "screens/Splash.h"
#include "services/ServiceComponents.h"

namespace corvela {

void RegisterGameComponents(engine::ComponentRegistry& registry) {
    Splash::Register(registry);
    Menu::Register(registry);
    RegisterServiceComponents(registry);
    RegisterPlayComponents(registry);
}

}  // namespace corvela
