/*
 * Holds the two ends of a move in local coordinates and overrides the Tween hook that places the
 * object between them.
 */
#pragma once

#include "platform/engine/Vec.h"
#include "platform/ui/Tween.h"

namespace corvela::engine {
class ComponentRegistry;
}

namespace corvela::ui {

// Moves its object's local position.
class PositionTween : public Tween {
  public:
    const engine::Vec3& From() const { return from_; }
    // Only stores the value; the object itself moves when Apply next runs.
    void SetFrom(const engine::Vec3& position) { from_ = position; }
    const engine::Vec3& To() const { return to_; }
    void SetTo(const engine::Vec3& position) { to_ = position; }

    static void Register(engine::ComponentRegistry& registry);

  protected:
    void Apply(float share) override;

  private:
    engine::Vec3 from_;
    engine::Vec3 to_;
};

}  // namespace corvela::ui
