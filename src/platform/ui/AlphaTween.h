#pragma once

#include "platform/ui/Tween.h"

namespace corvela::engine {
class ComponentRegistry;
}

namespace corvela::ui {

// Fades the Panel on its object, or else its first widget.
class AlphaTween : public Tween {
  public:
    float From() const { return from_; }
    void SetFrom(float alpha) { from_ = alpha; }
    float To() const { return to_; }
    void SetTo(float alpha) { to_ = alpha; }

    static void Register(engine::ComponentRegistry& registry);

  protected:
    void Apply(float share) override;

  private:
    float from_ = 0;
    float to_ = 1;
};

}  // namespace corvela::ui
