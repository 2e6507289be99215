/*
 * Gathers the service components' registrations in one call; a new service component needs its own
 * Register call here to be included.
 */
#include "services/ServiceComponents.h"

#include "services/Admob.h"
#include "services/GameCenterAI.h"
#include "services/Localizations.h"
#include "services/Music.h"
#include "services/Sound.h"

namespace corvela {

void RegisterServiceComponents(engine::ComponentRegistry& registry) {
    Localizations::Register(registry);
    Sound::Register(registry);
    Music::Register(registry);
    GameCenterAI::Register(registry);
    Admob::Register(registry);
}

}  // namespace corvela
