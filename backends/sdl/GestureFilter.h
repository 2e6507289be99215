#pragma once

#include <SDL.h>

#include <map>
#include <optional>
#include <vector>

#include "platform/engine/HostEvents.h"

namespace corvela::backends {

// Turns SDL's mouse and finger events into the engine's touches, in output pixels. The left
// mouse button acts as a finger. One gesture is made of one kind of event: whichever kind
// starts it (the mouse, or fingers) owns it until it ends, and the other kind is ignored
// meanwhile, so a touch screen that SDL also reports as a mouse, or a mouse that SDL also
// reports as a finger, counts once. Mouse events SDL makes up from fingers never count.
class GestureFilter {
  public:
    // The window's size in SDL's window coordinates and its drawable size in pixels; they
    // differ on high-density screens.
    void SetGeometry(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight);

    std::optional<engine::TouchEvent> Map(const SDL_Event& event);
    // Ends the gesture where it stands (the window lost the focus mid-drag): one release for
    // each finger still down.
    std::vector<engine::TouchEvent> Cancel();

  private:
    enum class Owner { None, Mouse, Fingers };

    std::optional<engine::TouchEvent> MapMouse(engine::TouchEvent::Phase phase, float x, float y);
    std::optional<engine::TouchEvent> MapFinger(const SDL_TouchFingerEvent& finger);
    int FreeFingerNumber() const;

    float scaleX_ = 1;  // pixels per window coordinate
    float scaleY_ = 1;
    float pixelWidth_ = 1;
    float pixelHeight_ = 1;
    Owner owner_ = Owner::None;
    engine::Vec2 mouseAt_;
    struct Finger {
        int number;
        engine::Vec2 at;
    };
    std::map<SDL_FingerID, Finger> fingers_;
};

}  // namespace corvela::backends
