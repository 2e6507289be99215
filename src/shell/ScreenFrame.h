#pragma once

#include <string_view>

namespace corvela::engine {
class Engine;
class GameObject;
}  // namespace corvela::engine

namespace corvela {

// What every screen does the same way: the names of the scenes it leads to, the camera of tall
// phones, and the fade of its main panel in and out.
namespace scenes {
inline constexpr std::string_view kSplash = "splash";
inline constexpr std::string_view kMenu = "menu";
inline constexpr std::string_view kMap = "map";
inline constexpr std::string_view kLevels = "levels";
inline constexpr std::string_view kGame = "game";
}  // namespace scenes

// A screen at least twice as tall as wide shows more height: the camera of the object named
// "Camera" gets the orthographic size 1.15. Other screens keep the scene's own size.
void SetTallScreenCamera(engine::Engine& engine);
inline constexpr float kTallScreenRatio = 2.0f;
inline constexpr float kTallScreenCameraSize = 1.15f;

// The screens are laid out for 9:16, 450 units wide. On a narrower screen the camera shows
// more height as well, so that all of that width stays on it, whatever the ratio.
void FitCameraToLayoutWidth(engine::Engine& engine);
inline constexpr float kLayoutWidth = 450;

// The camera rule every screen starts with: the tall screens' size, then as much more height
// as keeps the layout's whole width on screen.
void FitScreenCamera(engine::Engine& engine);

// Plays the alpha tween of the screen's main panel forward: the screen fades in.
void FadeIn(engine::GameObject* mainPanel);
// Plays it in reverse, and true; from then on the screen being left takes no input. False
// when the panel has no fade, so that the caller leaves at once instead of waiting for an end
// that never comes.
bool FadeOut(engine::GameObject* mainPanel);

// Fades the screen out and leaves when the fade ends (its OnAlphaFinished); at once when its
// main panel has no fade.
template <class Screen>
void FadeOutThenLeave(Screen& screen) {
    if (!FadeOut(screen.MainPanel)) {
        screen.OnAlphaFinished();
    }
}

}  // namespace corvela
