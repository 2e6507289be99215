#pragma once

#include "platform/engine/Component.h"

namespace corvela::engine {
class ComponentRegistry;
}

namespace corvela {

// The first screen: shows the loading text in the system's language and moves on to the menu
// half a second later; when the store found its file damaged, it says so instead, long
// enough to be read.
class Splash : public engine::Component {
  public:
    static constexpr float kLoadDelay = 0.5f;
    static constexpr float kNoticeDelay = 3.5f;

    // The splash of the running scene; null when there is none.
    static Splash* instance;

    Splash() = default;
    Splash(const Splash&) = default;
    ~Splash() override;

    void Awake() override;
    void Start() override;
    void Load();

    static void Register(engine::ComponentRegistry& registry);
};

}  // namespace corvela
