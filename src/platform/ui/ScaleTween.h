/*
 * Holds the two ends of a scaling and overrides the Tween hook that sets the object's local scale
 * between them.
 */
#pragma once

#include "platform/engine/Vec.h"
#include "platform/ui/Tween.h"

namespace corvela::engine {
class ComponentRegistry;
}

namespace corvela::ui {

// Scales its object.
class ScaleTween : public Tween {
  public:
    const engine::Vec3& From() const { return from_; }
    void SetFrom(const engine::Vec3& scale) { from_ = scale; }
    const engine::Vec3& To() const { return to_; }
    void SetTo(const engine::Vec3& scale) { to_ = scale; }

    static void Register(engine::ComponentRegistry& registry);

  protected:
    void Apply(float share) override;

  private:
    // Both ends start at one, so an end nobody sets means unscaled.
    engine::Vec3 from_{1, 1, 1};
    engine::Vec3 to_{1, 1, 1};
};

}  // namespace corvela::ui
