#pragma once

#include <functional>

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

    // For a host that sleeps between frames. 0: the next frame may differ and should run now;
    // otherwise how long nothing can change by itself (infinity: until an outside event).
    virtual double SecondsToNextFrame() = 0;
    // Time that passed while nothing could change, at most SecondsToNextFrame(): the clocks
    // move on by it and nothing runs.
    virtual void PassIdleTime(double seconds) = 0;
    // Whether the last Tick drew; a frame that would draw the same picture again does not.
    virtual bool FrameDrawn() const = 0;
    // The host's picture was lost (a window exposed, its drawing buffers reset): draw anew.
    virtual void Redraw() = 0;
    // Called on the thread of a Post so that a host waiting for events wakes; empty: none.
    virtual void SetWakeUp(std::function<void()> wake) = 0;
    // Before the host sleeps: one piece of drawing work done ahead of the frame that needs
    // it; false when there is none, and the host may sleep.
    virtual bool PrepareAhead() = 0;
};

}  // namespace corvela::engine
