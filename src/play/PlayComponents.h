#pragma once

namespace corvela::engine {
class ComponentRegistry;
}

namespace corvela {

// The play screen's component types and handlers, for scene files.
void RegisterPlayComponents(engine::ComponentRegistry& registry);

}  // namespace corvela
