/*
 * Passes one registry to Game, Cell and Half so that each registers itself.
 */
#include "play/PlayComponents.h"

#include "play/Cell.h"
#include "play/Game.h"
#include "play/Half.h"

namespace corvela {

void RegisterPlayComponents(engine::ComponentRegistry& registry) {
    Game::Register(registry);
    Cell::Register(registry);
    Half::Register(registry);
}

}  // namespace corvela
