#pragma once

#include <functional>
#include <string_view>

namespace corvela::engine {
class Engine;
class GameObject;
}  // namespace corvela::engine

namespace corvela::backends {

// The stand-in video: a full-screen screen from templates/video_screen.json with a title, a
// picture, a progress bar, the seconds left until the reward and a close control, in English
// or (on Russian and Ukrainian systems) Russian. It takes every touch while it is shown and
// survives scene loads.
class VideoScreen {
  public:
    static constexpr std::string_view kTemplate = "video_screen";
    static constexpr std::string_view kObjectName = "VideoScreen";

    // `rewarded` runs once when `seconds` of engine time have passed; `closed` when the close
    // control is pressed. Null, with a log line from the engine, when the template does not
    // load.
    static engine::GameObject* Show(engine::Engine& engine, double seconds,
                                    std::function<void()> rewarded, std::function<void()> closed);
};

}  // namespace corvela::backends
