#pragma once

namespace corvela::engine {
class ComponentRegistry;
}

namespace corvela::ui {

// Makes the toolkit's component types known to scene files.
void RegisterComponents(engine::ComponentRegistry& registry);

}  // namespace corvela::ui
