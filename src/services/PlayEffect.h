#pragma once

#include "platform/engine/GameObject.h"
#include "services/Sound.h"
#include "services/SoundObjects.h"

namespace corvela {

// Plays one effect on the sound player; without one (a scene started on its own) it is
// silent.
inline void PlayEffect(void (Sound::*effect)()) {
    if (SoundObjects::soundGO == nullptr) {
        return;
    }
    if (auto* sound = SoundObjects::soundGO->GetComponent<Sound>()) {
        (sound->*effect)();
    }
}

}  // namespace corvela
