#include "game/GameComponents.h"

#include "platform/engine/ComponentRegistry.h"
#include "screens/Splash.h"
#include "services/ServiceComponents.h"

namespace corvela {

void RegisterGameComponents(engine::ComponentRegistry& registry) {
    Splash::Register(registry);
    RegisterServiceComponents(registry);
}

}  // namespace corvela
