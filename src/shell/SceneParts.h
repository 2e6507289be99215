#pragma once

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/ui/Label.h"

namespace corvela {

// A scene file may leave out any part a controller names: these leave a missing one alone.

inline void SetText(ui::Label* label, const std::string& text) {
    if (label != nullptr) {
        label->SetText(text);
    }
}

inline void SetShown(engine::GameObject* object, bool shown) {
    if (object != nullptr) {
        object->SetActive(shown);
    }
}

inline bool Shown(const engine::GameObject* object) {
    return object != nullptr && object->ActiveSelf();
}

}  // namespace corvela
