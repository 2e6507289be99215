#pragma once

#include <optional>
#include <vector>

#include "platform/engine/Affine2D.h"
#include "platform/engine/HostEvents.h"
#include "platform/engine/Vec.h"
#include "platform/ui/Pivot.h"

namespace corvela::engine {
class World;
}

namespace corvela::ui {

class Collider;

// Turns one finger's touches (in world units) into collider events. Further fingers are
// ignored while one is down. A press goes to the topmost enabled collider under the finger;
// the release goes to that same collider wherever it happens. While a touch that began on a
// collider moves, every collider it enters gets drag-over, in order along the way from the
// last sample, so a fast drag skips nothing. A release on the pressed collider, not farther
// than kClickSlop from the press at any time, is a click for the object's buttons.
class TouchRouter {
  public:
    static constexpr float kClickSlop = 10;

    explicit TouchRouter(engine::World& world) : world_(world) {}

    void Handle(engine::TouchEvent::Phase phase, int finger, engine::Vec2 point);
    // The application went to the background: the touch ends as a release where the finger
    // last was, so that whatever it began is finished or thrown away, but clicks nothing.
    void Cancel();
    // Before destroyed objects are freed.
    void ForgetDestroyed();

    Collider* TopmostAt(engine::Vec2 point) const;

  private:
    struct Target {
        Collider* collider;
        engine::Affine2D toLocal;
        Rect box;
    };

    std::vector<Target> Targets() const;
    void Down(engine::Vec2 point);
    void MoveTo(engine::Vec2 point);
    void Up(engine::Vec2 point);
    void Forget();

    engine::World& world_;
    std::optional<int> finger_;
    Collider* pressed_ = nullptr;
    Collider* hovered_ = nullptr;
    engine::Vec2 pressPoint_;
    engine::Vec2 last_;
    float farthest_ = 0;
};

}  // namespace corvela::ui
