#pragma once

#include <string_view>

namespace corvela::engine {
class Engine;
}

namespace corvela {

// The rating prompt's answers, the same for the main menu and the play screen.
class Rating {
  public:
    // "Rated": the player answered for good (rated, or never), and is not asked again.
    static constexpr std::string_view kRatedKey = "Rated";

    static bool Answered();
    // "Rate": the store page opens and the player is not asked again. "Never": not asked again.
    static void Rate(engine::Engine& engine);
    static void Never();

    // The game's store page; a phone that cannot open it is logged.
    static void OpenStorePage(engine::Engine& engine);
};

}  // namespace corvela
