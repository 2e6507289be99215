#pragma once

namespace corvela::scenes {

// The scenes of the game, by the names their files have under scenes/.
inline constexpr char kSplash[] = "splash";
inline constexpr char kMenu[] = "menu";
inline constexpr char kMap[] = "map";
inline constexpr char kLevels[] = "levels";
inline constexpr char kGame[] = "game";

}  // namespace corvela::scenes
