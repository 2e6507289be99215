#pragma once

#include "platform/engine/DrawList.h"
#include "platform/engine/HostEvents.h"
#include "platform/engine/Vec.h"

namespace corvela::engine {

class World;
struct View;

// What the player sees and touches of the scene: the widgets that draw it, the controls that
// take touches and the back key. The engine knows no widget; whoever assembles the game lends
// it the toolkit's surface (`Engine::SetSurface`).
class Surface {
  public:
    virtual ~Surface() = default;

    // The frame's picture of the world in `view`, back to front.
    virtual DrawList Draw(const World& world, const View& view) const = 0;

    // One touch, in world units; `now` is the engine's clock, in seconds.
    virtual void Touch(TouchEvent::Phase phase, int finger, Vec2 point, double now) = 0;
    // The touch under way ends as a release where the finger last was, clicking nothing.
    virtual void CancelTouch() = 0;
    // Before destroyed objects are freed: nothing may keep pointing at them.
    virtual void ForgetDestroyed() = 0;

    // Whether something shown takes the back key before the scene (an open pop-up's close
    // button).
    virtual bool TakesBackKey(const World& world, const View& view) const = 0;
    // Gives the back key to what takes it; false when nothing shown does.
    virtual bool PressBackKey(const World& world, const View& view) = 0;
};

}  // namespace corvela::engine
