/*
 * Tracks one finger from press to release and tells colliders what it did. Handle lets the first
 * finger in and passes its samples to Down, MoveTo and Up; these find colliders through Targets,
 * which walks the world anew on each call, so scene changes between samples count. finger_,
 * pressed_ and hovered_ belong to one touch, while the guard fields outlast it to judge the next
 * press.
 */
#include "platform/ui/TouchRouter.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/engine/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Collider.h"

namespace corvela::ui {

namespace {

using engine::Vec2;

// Depth decides first and the serial only breaks ties: depth 5, serial 1 lies above depth 4,
// serial 9.
bool Above(const Collider& a, const Collider& b) {
    return std::pair(a.Depth(), a.Serial()) > std::pair(b.Depth(), b.Serial());
}

float Distance(Vec2 a, Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// The part of the segment a→b inside the box, as parameters 0..1 (Liang–Barsky).
std::optional<std::pair<float, float>> Clip(Vec2 a, Vec2 b, const engine::Rect& box) {
    float enter = 0;
    float leave = 1;
    const Vec2 d = b - a;
    const float p[4] = {-d.x, d.x, -d.y, d.y};
    const float q[4] = {a.x - box.left, box.right - a.x, a.y - box.bottom, box.top - a.y};
    for (int i = 0; i < 4; ++i) {
        // The segment runs parallel to this edge: a negative q puts it wholly outside, otherwise
        // the edge sets no limit.
        if (p[i] == 0) {
            if (q[i] < 0) {
                return std::nullopt;
            }
            continue;
        }
        // For a segment from (-10, 0) to (10, 0) and a box from -5 to 5 both ways, the left edge
        // gives enter = -5 / -20 = 0.25 and the right edge leave = 15 / 20 = 0.75.
        const float r = q[i] / p[i];
        if (p[i] < 0) {
            enter = std::max(enter, r);
        } else {
            leave = std::min(leave, r);
        }
        if (enter > leave) {
            return std::nullopt;
        }
    }
    return std::pair(enter, leave);
}

}  // namespace

std::vector<TouchRouter::Target> TouchRouter::Targets() const {
    std::vector<Target> targets;
    world_.Walk([&targets](engine::GameObject& object) {
        if (!object.ActiveSelf()) {
            return false;
        }
        for (const auto& component : object.Components()) {
            auto* collider = dynamic_cast<Collider*>(component.get());
            if (collider == nullptr || !collider->Enabled()) {
                continue;
            }
            std::optional<engine::Rect> box = collider->LocalBox();
            std::optional<engine::Affine2D> toLocal = object.WorldMatrix().Inverse();
            // A matrix without an inverse, such as one scaled to zero, gives no local space to
            // test in, so the collider is left out.
            if (box && toLocal) {
                targets.push_back({collider, *toLocal, *box});
            }
        }
        return true;
    });
    return targets;
}

Collider* TouchRouter::TopmostAt(Vec2 point) const {
    Collider* top = nullptr;
    for (const Target& target : Targets()) {
        if (target.box.Contains(target.toLocal.Apply(point)) &&
            (top == nullptr || Above(*target.collider, *top))) {
            top = target.collider;
        }
    }
    return top;
}

void TouchRouter::Handle(engine::TouchEvent::Phase phase, int finger, Vec2 point, double now) {
    using Phase = engine::TouchEvent::Phase;
    if (phase == Phase::Down) {
        if (!finger_) {
            finger_ = finger;
            Down(point, now);
        }
        return;
    }
    // With no finger down finger_ is empty and equals no number, so stray moves and releases are
    // dropped too.
    if (finger_ != finger) {
        return;
    }
    if (phase == Phase::Move) {
        MoveTo(point);
    } else {
        Up(point, now);
    }
}

void TouchRouter::Down(Vec2 point, double now) {
    pressed_ = TopmostAt(point);
    // After a click at 10.0 s that revealed this collider, a press at 10.3 s and 40 units away is
    // a second tap; at 10.5 s it is a fresh one.
    secondTap_ = pressed_ != nullptr && pressed_ == guarded_ &&
                 now - guardTime_ < kDoubleTapSeconds &&
                 Distance(point, guardPoint_) <= kDoubleTapReach;
    // Starting as hovered, the pressed collider gets drag-over only after the finger has left it
    // and come back.
    hovered_ = pressed_;
    pressPoint_ = point;
    last_ = point;
    farthest_ = 0;
    if (pressed_ != nullptr) {
        pressed_->Pressed().Invoke(*pressed_, true);
    }
}

void TouchRouter::MoveTo(Vec2 point) {
    const Vec2 from = std::exchange(last_, point);
    farthest_ = std::max(farthest_, Distance(point, pressPoint_));
    if (pressed_ == nullptr || from == point) {
        return;
    }
    struct Span {
        float enter;
        float leave;
        Collider* collider;
    };
    std::vector<Span> spans;
    std::vector<float> cuts = {0, 1};
    for (const Target& target : Targets()) {
        // Affine maps keep proportions along a line, so the 0..1 spans from different local spaces
        // can be compared directly.
        if (auto span = Clip(target.toLocal.Apply(from), target.toLocal.Apply(point), target.box)) {
            spans.push_back({span->first, span->second, target.collider});
            cuts.push_back(span->first);
            cuts.push_back(span->second);
        }
    }
    std::sort(cuts.begin(), cuts.end());
    // Between two neighbouring cuts the same colliders are under the finger.
    std::vector<Collider*> entered;
    for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
        if (cuts[i + 1] - cuts[i] < 1e-6f) {
            continue;
        }
        const float middle = (cuts[i] + cuts[i + 1]) / 2;
        Collider* top = nullptr;
        for (const Span& span : spans) {
            if (span.enter <= middle && middle <= span.leave &&
                (top == nullptr || Above(*span.collider, *top))) {
                top = span.collider;
            }
        }
        // A gap sets hovered_ to null, so re-entering the same collider counts again: spans 0..0.4
        // and 0.6..1 of one collider give two entries.
        if (top != hovered_) {
            hovered_ = top;
            if (top != nullptr) {
                entered.push_back(top);
            }
        }
    }
    // The handlers run after the whole path is worked out, and one may switch off a collider
    // further along, hence the check.
    for (Collider* collider : entered) {
        if (collider->IsActiveAndEnabled()) {
            collider->DraggedOver().Invoke(*collider);
        }
    }
}

void TouchRouter::Up(Vec2 point, double now) {
    MoveTo(point);
    Collider* pressed = pressed_;
    // Judged before Forget clears the state and before the release handler can change what lies
    // under the point.
    const bool click =
        pressed != nullptr && farthest_ <= kClickSlop && TopmostAt(point) == pressed && !secondTap_;
    Forget();
    if (pressed == nullptr || pressed->Object().IsDestroyed()) {
        return;
    }
    pressed->Pressed().Invoke(*pressed, false);
    if (!click || !pressed->IsActiveAndEnabled()) {
        return;
    }
    // Collected first, because a click handler may change the object's components.
    std::vector<Button*> buttons;
    for (const auto& component : pressed->Object().Components()) {
        if (auto* button = dynamic_cast<Button*>(component.get())) {
            buttons.push_back(button);
        }
    }
    for (Button* button : buttons) {
        if (button->IsActiveAndEnabled()) {
            button->Clicked().Invoke(*button);
        }
    }
    // The click put something else under the finger: guard it against the double tap's
    // second half.
    if (Collider* revealed = TopmostAt(point); revealed != pressed) {
        guarded_ = revealed;
        guardPoint_ = point;
        guardTime_ = now;
    }
}

void TouchRouter::Cancel() {
    Collider* pressed = pressed_;
    Forget();
    if (pressed != nullptr && !pressed->Object().IsDestroyed()) {
        pressed->Pressed().Invoke(*pressed, false);
    }
}

void TouchRouter::Forget() {
    finger_.reset();
    pressed_ = nullptr;
    hovered_ = nullptr;
}

// finger_ stays set, so other fingers remain shut out until this one lifts or is cancelled.
void TouchRouter::ForgetDestroyed() {
    if (guarded_ != nullptr && guarded_->Object().IsDestroyed()) {
        guarded_ = nullptr;
    }
    if (pressed_ != nullptr && pressed_->Object().IsDestroyed()) {
        pressed_ = nullptr;
    }
    if (hovered_ != nullptr && hovered_->Object().IsDestroyed()) {
        hovered_ = nullptr;
    }
}

}  // namespace corvela::ui
