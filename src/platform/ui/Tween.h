#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ComponentTypeBuilder.h"
#include "platform/engine/EventBinding.h"
#include "platform/ui/Curve.h"

namespace corvela::ui {

// Moves a value from `from` to `to` over `duration` seconds of frame time. It plays while
// enabled: enabling it starts it forward, and it disables itself when a play reaches its end,
// after which its finish event runs. The delay is waited once, before the first play after
// the tween was made or reset.
class Tween : public engine::Component {
  public:
    // Forward from where it stands to `to`.
    void PlayForward();
    // Back from where it stands to `from`.
    void PlayReverse();
    // Back to `from` at once; the delay will be waited again.
    void ResetToBeginning();
    bool IsPlaying() const { return Enabled(); }
    // 0 at `from`, 1 at `to`, before the curve.
    float Progress() const { return static_cast<float>(progress_); }

    float Duration() const { return duration_; }
    void SetDuration(float seconds) { duration_ = seconds; }
    float Delay() const { return delay_; }
    void SetDelay(float seconds) { delay_ = seconds; }
    void SetCurve(Curve curve) { curve_ = curve; }
    engine::EventBinding<>& Finished() { return finished_; }

    void Update(float delta) override;

  protected:
    void OnEnabled() override { direction_ = 1; }
    // Puts the value at `share` of the way (after the curve).
    virtual void Apply(float share) = 0;

    template <class T>
    static void DescribeTween(engine::ComponentTypeBuilder<T>& type) {
        type.Member("duration", &Tween::duration_)
            .Member("delay", &Tween::delay_)
            .Member("curve", &Tween::curve_)
            .Member("onFinished", &Tween::finished_);
    }

  private:
    float duration_ = 1;
    float delay_ = 0;
    Curve curve_ = Curve::Linear;
    engine::EventBinding<> finished_;
    double progress_ = 0;
    int direction_ = 1;
    bool delayStarted_ = false;
    double delayLeft_ = 0;
};

}  // namespace corvela::ui
