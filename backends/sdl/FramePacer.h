#pragma once

namespace corvela::backends {

// How long to sleep after a frame so that frames come at the display's rate. Presenting a
// frame paces the loop by itself only when vsync really waits; some renderers claim vsync
// and return at once, so presents that follow one another are watched from the first frame,
// and a few that came back much sooner than a display frame end the trust in it.
class FramePacer {
  public:
    // `refreshHz` 0 when the display does not say (60 Hz is taken then).
    FramePacer(int refreshHz, bool vsyncClaimed);

    double Period() const { return period_; }
    bool TrustsVsync() const { return trusted_; }

    // After a frame begun at `start` that ended at `end` (seconds on one clock), presented or
    // not: the seconds to sleep before the next one.
    double AfterFrame(bool presented, double start, double end);
    // The loop slept on its own (waiting for events): the next present follows no other.
    void Break() { lastPresent_ = -1; }

  private:
    double period_;
    bool trusted_;
    double lastPresent_ = -1;
    int early_ = 0;
};

}  // namespace corvela::backends
