#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace corvela::engine {
class Engine;
}

namespace corvela::backends {

struct ScreenRow {
    std::string name;
    std::string value;  // shown at the right; empty for none
    bool marked = false;
    bool showMark = true;
};

// The service's own list screen, drawn over the game from templates/games_screen.json: a
// title, one row per entry and a close button. It takes every touch while it is shown.
class LocalGamesScreen {
  public:
    static constexpr std::string_view kTemplate = "games_screen";
    static constexpr std::string_view kObjectName = "GamesScreen";
    static constexpr std::string_view kMarkedSprite = "star";
    static constexpr std::string_view kUnmarkedSprite = "lock";

    // Replaces a screen already shown. False, with a log line from the engine, when the
    // template does not load.
    static bool Show(engine::Engine& engine, std::string_view title,
                     const std::vector<ScreenRow>& rows);
    static bool IsShown(const engine::Engine& engine);
};

}  // namespace corvela::backends
