#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace corvela::engine {
class ComponentRegistry;
}

namespace corvela {

// A scene's own words for a label, in both languages (the string tables have none for it):
// the label shows the one of the system's language, fitted to the label's box.
class Caption : public engine::Component {
  public:
    std::string en;
    std::string ru;

    void Awake() override;

    static void Register(engine::ComponentRegistry& registry);
};

}  // namespace corvela
