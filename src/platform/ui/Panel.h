#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/ComponentKinds.h"

namespace corvela::engine {
class ComponentRegistry;
}

namespace corvela::ui {

// Multiplies its alpha into every widget on its object and below; nested panels multiply.
class Panel : public engine::Component {
  public:
    static constexpr std::uint32_t kKinds = kPanelKind;

    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = alpha; }

    static void Register(engine::ComponentRegistry& registry);

  private:
    float alpha_ = 1;
};

}  // namespace corvela::ui
