/*
 * Hands one registry to the registration functions of the screens, the services and the play code
 * in turn. A component type that none of these calls registers stays unknown to scene files.
 */
#include "game/GameComponents.h"

#include "platform/engine/ComponentRegistry.h"
#include "play/PlayComponents.h"
#include "screens/Caption.h"
#include "screens/Levels.h"
#include "screens/Lvl.h"
#include "screens/Map.h"
#include "screens/Menu.h"
#include "screens/Splash.h"
#include "services/ServiceComponents.h"
#include "shell/HintPanelScreen.h"
#include "shell/SaveNotice.h"

namespace corvela {

void RegisterGameComponents(engine::ComponentRegistry& registry) {
    Splash::Register(registry);
    Menu::Register(registry);
    Map::Register(registry);
    Levels::Register(registry);
    Lvl::Register(registry);
    Caption::Register(registry);
    // This call and RegisterPlayComponents each stand for a group.
    RegisterServiceComponents(registry);
    HintPanelScreen::Register(registry);
    SaveNotice::Register(registry);
    RegisterPlayComponents(registry);
}

}  // namespace corvela
