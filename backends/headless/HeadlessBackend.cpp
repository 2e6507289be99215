/*
 * Drives an engine by explicit ticks and feeds it touches given in world units. The calls that
 * take object names get a point from CenterOf and pass it to Press or MoveTo; these end in Send,
 * which converts it to pixels with the view current at that moment. All fingers share the one
 * `last_` point.
 */
#include "headless/HeadlessBackend.h"

#include <cmath>

#include "platform/ui/TouchPoint.h"
#include "platform/ui/UiComponents.h"

namespace corvela::backends {

HeadlessBackend::HeadlessBackend(const std::filesystem::path& assets)
    : resources_(assets),
      sprites_(assets / "sprites"),
      engine_({resources_, sprites_, host_, log_, &renderer_}) {
    ui::InstallToolkit(engine_);
}

// `frame` must be above zero, since the number of ticks comes from dividing by it.
void HeadlessBackend::Advance(double seconds, double frame) {
    // Whole frames by count, so that rounding cannot add or drop one.
    const auto whole = static_cast<long>(std::floor(seconds / frame + 1e-9));
    for (long i = 0; i < whole; ++i) {
        engine_.Tick(frame);
    }
    // With 0.025 s in frames of 0.01 s, two full ticks leave a last one of about 0.005 s. A rest
    // of 1e-9 or less is rounding and gets no tick.
    const double rest = seconds - static_cast<double>(whole) * frame;
    if (rest > 1e-9) {
        engine_.Tick(rest);
    }
}

void HeadlessBackend::Send(engine::TouchEvent::Phase phase, engine::Vec2 point, int finger) {
    engine_.Touch({phase, finger, engine_.CurrentView().WorldToScreen(point)});
}

void HeadlessBackend::Press(engine::Vec2 point, int finger) {
    last_ = point;
    Send(engine::TouchEvent::Phase::Down, point, finger);
}

void HeadlessBackend::MoveTo(engine::Vec2 point, int finger) {
    last_ = point;
    Send(engine::TouchEvent::Phase::Move, point, finger);
}

// Lifts at the point last used by any finger; with several fingers down, give the point instead.
void HeadlessBackend::Release(int finger) {
    Send(engine::TouchEvent::Phase::Up, last_, finger);
}

void HeadlessBackend::Release(engine::Vec2 point, int finger) {
    last_ = point;
    Send(engine::TouchEvent::Phase::Up, point, finger);
}

void HeadlessBackend::DragAlong(const std::vector<engine::Vec2>& points, int finger) {
    for (engine::Vec2 point : points) {
        MoveTo(point, finger);
    }
}

std::optional<engine::Vec2> HeadlessBackend::CenterOf(std::string_view objectName) {
    engine::GameObject* object = engine_.Find(objectName);
    if (object == nullptr) {
        return std::nullopt;
    }
    return ui::TouchPointOf(*object);
}

bool HeadlessBackend::PressOn(std::string_view objectName, int finger) {
    const std::optional<engine::Vec2> center = CenterOf(objectName);
    if (center) {
        Press(*center, finger);
    }
    return center.has_value();
}

// All names are looked up before the first move, so a missing one leaves the finger where it was.
// Only moves are sent: the caller presses before and releases after.
bool HeadlessBackend::DragThrough(const std::vector<std::string>& objectNames, int finger) {
    std::vector<engine::Vec2> points;
    for (const std::string& name : objectNames) {
        const std::optional<engine::Vec2> center = CenterOf(name);
        if (!center) {
            return false;
        }
        points.push_back(*center);
    }
    DragAlong(points, finger);
    return true;
}

bool HeadlessBackend::Tap(std::string_view objectName) {
    if (!PressOn(objectName)) {
        return false;
    }
    // PressOn has just set `last_`, so the finger goes up where it went down, with no tick in
    // between.
    Release();
    return true;
}

}  // namespace corvela::backends
