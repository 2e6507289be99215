#pragma once

#include "platform/engine/GameObject.h"
#include "screens/Menu.h"
#include "services/Sound.h"

namespace corvela {

// Plays one effect on the sound player; without one (a scene started on its own) it is
// silent.
inline void PlayEffect(void (Sound::*effect)()) {
    if (Menu::soundGO == nullptr) {
        return;
    }
    if (auto* sound = Menu::soundGO->GetComponent<Sound>()) {
        (sound->*effect)();
    }
}

}  // namespace corvela
