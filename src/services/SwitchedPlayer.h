#pragma once

#include <exception>
#include <string>

#include "platform/Audio.h"
#include "platform/PlatformServices.h"
#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Sprite.h"

namespace corvela {

// What the effects and the music players share: an audio source, an on/off switch kept in
// the preferences, and a button sprite that shows it. `Player` names its key, button,
// sprites, source and object slot.
template <class Player>
class SwitchedPlayer : public engine::Component {
  public:
    static inline platform::AudioSource* Source = nullptr;
    static inline bool SoundEnabled = true;

    SwitchedPlayer() = default;
    // A copy publishes nothing until it starts.
    SwitchedPlayer(const SwitchedPlayer& other) : engine::Component(other) {}
    ~SwitchedPlayer() override {
        if (bound_ != nullptr && Player::PlayerObject() == bound_) {
            Player::PlayerObject() = nullptr;
        }
    }

    void UpdateSoundSprite() {
        engine::GameObject* button = GetEngine().Find(Player::kButton);
        if (button == nullptr) {
            return;
        }
        if (auto* sprite = button->template GetComponent<ui::Sprite>()) {
            sprite->SetSpriteName(
                std::string(SoundEnabled ? Player::kOnSprite : Player::kOffSprite));
        }
    }

    void OnToggleSound() {
        platform::Prefs().SetInt(Player::kKey, SoundEnabled ? 0 : 1);
        SoundEnabled = !SoundEnabled;
        if (Source != nullptr) {
            Source->SetMuted(!SoundEnabled);
        }
        UpdateSoundSprite();
    }

  protected:
    // Without audio or preferences the game goes on silent; it says so once.
    bool SetUp() {
        try {
            Source = &Player::SourceOf(platform::AudioOut());
            platform::Preferences& prefs = platform::Prefs();
            if (!prefs.HasKey(Player::kKey)) {
                prefs.SetInt(Player::kKey, 1);
            }
            SoundEnabled = prefs.GetInt(Player::kKey) == 1;
            Source->SetMuted(!SoundEnabled);
            UpdateSoundSprite();
            bound_ = &Object();
            Player::PlayerObject() = bound_;
            return true;
        } catch (const std::exception& error) {
            GetEngine().GetLog().Write(std::string(Player::kKey) + " player: " + error.what());
            return false;
        }
    }

  private:
    engine::GameObject* bound_ = nullptr;  // the object this player published
};

}  // namespace corvela
