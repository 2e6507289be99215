#pragma once

#include <optional>
#include <vector>

#include "platform/engine/Affine2D.h"
#include "platform/engine/HostEvents.h"
#include "platform/engine/Pivot.h"
#include "platform/engine/Vec.h"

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
//
// A click that puts another collider under the finger (a pop-up closes, a panel replaces
// another) guards that collider for a moment: a tap on it there soon after is the second half
// of a double tap meant for the first control, and clicks nothing (a drag from it still
// drags).
class TouchRouter {
  public:
    static constexpr float kClickSlop = 10;
    static constexpr double kDoubleTapSeconds = 0.4;
    static constexpr float kDoubleTapReach = 60;

    explicit TouchRouter(engine::World& world) : world_(world) {}

    // `now`: the engine's clock, in seconds.
    void Handle(engine::TouchEvent::Phase phase, int finger, engine::Vec2 point, double now = 0);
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
        engine::Rect box;
    };

    std::vector<Target> Targets() const;
    void Down(engine::Vec2 point, double now);
    void MoveTo(engine::Vec2 point);
    void Up(engine::Vec2 point, double now);
    void Forget();

    engine::World& world_;
    std::optional<int> finger_;
    Collider* pressed_ = nullptr;
    Collider* hovered_ = nullptr;
    engine::Vec2 pressPoint_;
    engine::Vec2 last_;
    float farthest_ = 0;
    // Where and when the last click changed what lies under the finger.
    Collider* guarded_ = nullptr;
    engine::Vec2 guardPoint_;
    double guardTime_ = -1;
    bool secondTap_ = false;  // the press now down is such a second half
};

}  // namespace corvela::ui
