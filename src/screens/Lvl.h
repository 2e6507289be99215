#pragma once

#include <cstdint>

#include "platform/engine/Component.h"

namespace corvela::engine {
class ComponentRegistry;
class GameObject;
}  // namespace corvela::engine

namespace corvela::ui {
class Label;
}

namespace corvela {

// One level button of the level selection: its number, lock and stars; pressed, it opens the
// play screen on its level.
class Lvl : public engine::Component {
  public:
    std::int32_t value = 0;
    ui::Label* lbl = nullptr;
    engine::GameObject* lockGo = nullptr;
    // For one, two and three stars; at most one of them is shown.
    engine::GameObject* star1 = nullptr;
    engine::GameObject* star2 = nullptr;
    engine::GameObject* star3 = nullptr;

    Lvl() = default;
    Lvl(const Lvl&) = default;

    void Start() override;
    void OnPlay();

    static void Register(engine::ComponentRegistry& registry);
};

}  // namespace corvela
