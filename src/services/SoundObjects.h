#pragma once

namespace corvela::engine {
class Engine;
class GameObject;
}  // namespace corvela::engine

namespace corvela {

// The objects of the two players, which every screen reaches for its sounds. Each player sets
// its own when it starts; the menu binds them again at every start.
struct SoundObjects {
    static inline engine::GameObject* soundGO = nullptr;
    static inline engine::GameObject* musicGO = nullptr;
};

// The menu's binding: finds the objects named "Sound" and "Music", keeps them in
// SoundObjects, makes the platform's sources the players' and refreshes both button sprites.
void BindSoundPlayers(engine::Engine& engine);

}  // namespace corvela
