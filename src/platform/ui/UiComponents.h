#pragma once

#include <memory>

namespace corvela::engine {
class ComponentRegistry;
class Engine;
class Surface;
class World;
}  // namespace corvela::engine

namespace corvela::ui {

// Makes the toolkit's component types known to scene files.
void RegisterComponents(engine::ComponentRegistry& registry);

// The toolkit's face of `world` for the engine: its widgets draw, its colliders take the
// touches (`TouchRouter`), the topmost shown `BackKeyButton` takes the back key.
std::unique_ptr<engine::Surface> MakeSurface(engine::World& world);

// Both of the above on `engine`, before its first scene loads.
void InstallToolkit(engine::Engine& engine);

}  // namespace corvela::ui
