#pragma once

#include <string>
#include <string_view>

#include "services/SwitchedPlayer.h"

namespace corvela::engine {
class ComponentRegistry;
}

namespace corvela {

// The background music. It starts looping when its object starts and never stops: switching
// music off mutes the source, so switching it on again goes on where the loop would be.
class Music : public SwitchedPlayer<Music> {
  public:
    static constexpr std::string_view kKey = "Music";
    static constexpr std::string_view kButton = "MusicBtn";
    static constexpr std::string_view kOnSprite = "btn_sound";
    static constexpr std::string_view kOffSprite = "nosound";
    static platform::AudioSource& SourceOf(platform::Audio& audio) { return audio.Music(); }
    // The player's object, which outlives every scene (the menu's `musicGO`).
    static inline engine::GameObject* playerObject = nullptr;
    static engine::GameObject*& PlayerObject() { return playerObject; }

    std::string music = "sounds/music";
    float volume = 1.0f;

    void Start() override;
    // Plays the music once from its beginning; the loop started at Start is what plays
    // otherwise.
    void PlayMusic();

    static void Register(engine::ComponentRegistry& registry);
};

}  // namespace corvela
