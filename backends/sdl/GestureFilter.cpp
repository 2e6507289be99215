/*
 * Maps mouse and finger events to numbered touches in pixels, letting one kind of input at a time
 * hold the gesture. Map sorts each event to MapMouse or MapFinger, which check and update owner_
 * before they report anything. The last positions are kept so that Cancel can release whatever is
 * still down. SetGeometry has to come first, or positions are scaled by the initial factors of 1.
 */
#include "sdl/GestureFilter.h"

namespace corvela::backends {

using Phase = engine::TouchEvent::Phase;

void GestureFilter::SetGeometry(int windowWidth, int windowHeight, int pixelWidth,
                                int pixelHeight) {
    // An empty size keeps the previous geometry, which also avoids dividing by zero below.
    if (windowWidth <= 0 || windowHeight <= 0 || pixelWidth <= 0 || pixelHeight <= 0) {
        return;
    }
    // For example, a window 960 wide with 1920 pixels gives 2, so a mouse at x = 100 lands on
    // pixel 200.
    scaleX_ = static_cast<float>(pixelWidth) / static_cast<float>(windowWidth);
    scaleY_ = static_cast<float>(pixelHeight) / static_cast<float>(windowHeight);
    pixelWidth_ = static_cast<float>(pixelWidth);
    pixelHeight_ = static_cast<float>(pixelHeight);
}

std::optional<engine::TouchEvent> GestureFilter::Map(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) {
                return std::nullopt;
            }
            return MapMouse(event.type == SDL_MOUSEBUTTONDOWN ? Phase::Down : Phase::Up,
                            static_cast<float>(event.button.x), static_cast<float>(event.button.y));
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) {
                return std::nullopt;
            }
            return MapMouse(Phase::Move, static_cast<float>(event.motion.x),
                            static_cast<float>(event.motion.y));
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            return MapFinger(event.tfinger);
        default:
            return std::nullopt;
    }
}

std::optional<engine::TouchEvent> GestureFilter::MapMouse(Phase phase, float x, float y) {
    const engine::Vec2 at{x * scaleX_, y * scaleY_};
    switch (phase) {
        case Phase::Down:
            if (owner_ != Owner::None) {
                return std::nullopt;
            }
            owner_ = Owner::Mouse;
            break;
        case Phase::Move:
            // Movement with no button held has no owner and is dropped here.
            if (owner_ != Owner::Mouse) {
                return std::nullopt;
            }
            break;
        case Phase::Up:
            if (owner_ != Owner::Mouse) {
                return std::nullopt;
            }
            owner_ = Owner::None;
            break;
    }
    mouseAt_ = at;
    return engine::TouchEvent{phase, 0, at};
}

// Finds the lowest number not in use. With fingers 0 and 1 down, lifting 0 makes the next finger 0
// again, while the other stays 1.
int GestureFilter::FreeFingerNumber() const {
    for (int number = 0;; ++number) {
        bool taken = false;
        for (const auto& [id, finger] : fingers_) {
            taken = taken || finger.number == number;
        }
        if (!taken) {
            return number;
        }
    }
}

std::optional<engine::TouchEvent> GestureFilter::MapFinger(const SDL_TouchFingerEvent& event) {
    // Finger positions are fractions of the window.
    const engine::Vec2 at{event.x * pixelWidth_, event.y * pixelHeight_};
    auto found = fingers_.find(event.fingerId);
    switch (event.type) {
        case SDL_FINGERDOWN: {
            // A repeated press of a finger already down is dropped too, so each finger keeps one
            // number from press to release.
            if (owner_ == Owner::Mouse || found != fingers_.end()) {
                return std::nullopt;
            }
            owner_ = Owner::Fingers;
            const int number = FreeFingerNumber();
            fingers_.emplace(event.fingerId, Finger{number, at});
            return engine::TouchEvent{Phase::Down, number, at};
        }
        case SDL_FINGERMOTION:
            if (found == fingers_.end()) {
                return std::nullopt;
            }
            found->second.at = at;
            return engine::TouchEvent{Phase::Move, found->second.number, at};
        // Map passes only three event types, so this is SDL_FINGERUP.
        default: {
            if (found == fingers_.end()) {
                return std::nullopt;
            }
            const int number = found->second.number;
            fingers_.erase(found);
            // The fingers keep the gesture until the last one lifts; the mouse cannot cut in
            // between.
            if (fingers_.empty()) {
                owner_ = Owner::None;
            }
            return engine::TouchEvent{Phase::Up, number, at};
        }
    }
}

// Forgets the gesture as well as releasing it, so a late move or release of the same mouse drag or
// finger is ignored until a new press.
std::vector<engine::TouchEvent> GestureFilter::Cancel() {
    std::vector<engine::TouchEvent> releases;
    if (owner_ == Owner::Mouse) {
        releases.push_back({Phase::Up, 0, mouseAt_});
    }
    for (const auto& [id, finger] : fingers_) {
        releases.push_back({Phase::Up, finger.number, finger.at});
    }
    fingers_.clear();
    owner_ = Owner::None;
    return releases;
}

}  // namespace corvela::backends
