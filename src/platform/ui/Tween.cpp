/*
 * Advances a 0..1 progress on each update and hands the curved share to Apply, which subclasses
 * define. The enabled flag doubles as the playing state, and direction_ says which end a play
 * heads for.
 */
#include "platform/ui/Tween.h"

#include <algorithm>

#include "platform/engine/Time.h"

namespace corvela::ui {

void Tween::PlayForward() {
    SetEnabled(true);
    direction_ = 1;
}

void Tween::PlayReverse() {
    SetEnabled(true);
    // Set after enabling, since OnEnabled turns the direction forward.
    direction_ = -1;
}

void Tween::ResetToBeginning() {
    progress_ = 0;
    delayStarted_ = false;
    Apply(Evaluate(curve_, 0));
}

void Tween::Update(float delta) {
    double step = delta;
    // The delay is read here, not when the tween is made: code sets it after adding the tween.
    if (!delayStarted_) {
        delayStarted_ = true;
        delayLeft_ = delay_;
    }
    if (delayLeft_ > 0) {
        delayLeft_ -= step;
        if (delayLeft_ > engine::Time::kTolerance) {
            return;
        }
        // Time beyond the delay goes into the play: with 0.2 s left, a 0.3 s step plays 0.1 s.
        step = -delayLeft_;
        delayLeft_ = 0;
    }
    progress_ += duration_ > 0 ? direction_ * step / duration_ : direction_;
    const bool reachedEnd = direction_ > 0 ? progress_ + engine::Time::kTolerance >= 1
                                           : progress_ - engine::Time::kTolerance <= 0;
    if (reachedEnd) {
        progress_ = direction_ > 0 ? 1 : 0;
    }
    progress_ = std::clamp(progress_, 0.0, 1.0);
    Apply(Evaluate(curve_, static_cast<float>(progress_)));
    if (reachedEnd) {
        // Disabled first, so that a finish handler can start the tween again.
        SetEnabled(false);
        finished_.Invoke(*this);
    }
}

}  // namespace corvela::ui
