#pragma once

namespace corvela::engine {
class ComponentRegistry;
}

namespace corvela {

// The service components and their handlers, for scene files.
void RegisterServiceComponents(engine::ComponentRegistry& registry);

}  // namespace corvela
