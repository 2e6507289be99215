#pragma once

namespace corvela::engine {
class ComponentRegistry;
}

namespace corvela {

// Makes every component type and handler of the game known to scene files. Call it once on
// an engine's registry before the first scene loads.
void RegisterGameComponents(engine::ComponentRegistry& registry);

}  // namespace corvela
