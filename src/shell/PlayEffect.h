#pragma once

#include "platform/engine/GameObject.h"
#include "services/Sound.h"

namespace corvela {

// Plays one effect on the sound player; without one (a scene started on its own) it is
// silent.
inline void PlayEffect(void (Sound::*effect)()) {
    if (Sound::PlayerObject() == nullptr) {
        return;
    }
    if (auto* sound = Sound::PlayerObject()->GetComponent<Sound>()) {
        (sound->*effect)();
    }
}

}  // namespace corvela
