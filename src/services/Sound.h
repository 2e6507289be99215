/*
 * Supplies the effects half of SwitchedPlayer: the constants and accessors the base reads through
 * its template parameter, and a clip and volume for each effect. Start runs the base's SetUp,
 * which fills the static Source that Play needs; while Source is null, a request to play does
 * nothing.
 */
#pragma once

#include <string>
#include <string_view>

#include "services/SwitchedPlayer.h"

namespace corvela::engine {
class ComponentRegistry;
}

namespace corvela {

// The short effects, all on the one effects source: a new effect cuts the one before short.
class Sound : public SwitchedPlayer<Sound> {
  public:
    static constexpr std::string_view kKey = "Sound";
    static constexpr std::string_view kButton = "SoundBtn";
    static constexpr std::string_view kOnSprite = "btn_music";
    static constexpr std::string_view kOffSprite = "nomusic";
    static platform::AudioSource& SourceOf(platform::Audio& audio) { return audio.Effects(); }
    // The player's object, which outlives every scene (the menu's `soundGO`).
    static inline engine::GameObject* playerObject = nullptr;
    // Returned by reference because the base writes its object here at start and clears the slot
    // in its destructor, if the slot still holds that object.
    static engine::GameObject*& PlayerObject() { return playerObject; }

    std::string hint = "sounds/hint";
    std::string win = "sounds/win";
    std::string start = "sounds/start";
    std::string button = "sounds/button";
    std::string startPath = "sounds/startPath";
    std::string endPath = "sounds/endPath";
    std::string removePath = "sounds/removePath";

    // SetUp's result can be dropped: on failure it has logged the reason and has not published
    // this object.
    void Start() override { SetUp(); }

    void PlayHint() { Play(hint, 1.0f); }
    void PlayStart() { Play(start, 0.7f); }
    void PlayWin() { Play(win, 1.0f); }
    void PlayButton() { Play(button, 0.5f); }
    void PlayStartPath() { Play(startPath, 0.4f); }
    void PlayEndPath() { Play(endPath, 0.4f); }
    void PlayRemovePath() { Play(removePath, 1.0f); }

    static void Register(engine::ComponentRegistry& registry);

  private:
    static void Play(std::string_view clip, float volume);
};

}  // namespace corvela
