#pragma once

#include <memory>

#include "platform/engine/GameObject.h"

namespace corvela::engine {

// A dormant deep copy: children, components and their properties. References that point into
// the original tree point into the copy; references outside it are kept. Destroyed children
// are left out.
std::unique_ptr<GameObject> CopyTree(const GameObject& original);

}  // namespace corvela::engine
