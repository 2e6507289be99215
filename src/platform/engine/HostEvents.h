#pragma once

#include "platform/engine/Vec.h"

namespace corvela::engine {

struct TouchEvent {
    enum class Phase { Down, Move, Up };

    Phase phase = Phase::Down;
    int finger = 0;
    // Screen pixels: origin at the top left, y down, as devices report them.
    Vec2 pixels;
};

// What a backend feeds into the engine: frames, touches, and going to the background.
class HostEvents {
  public:
    virtual ~HostEvents() = default;
    // One frame of `seconds`.
    virtual void Tick(double seconds) = 0;
    virtual void Touch(const TouchEvent& touch) = 0;
    virtual void SetInBackground(bool inBackground) = 0;
    // The player asked to go back: Escape on a desktop, a phone's back key.
    virtual void Back() = 0;
};

}  // namespace corvela::engine
