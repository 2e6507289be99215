#pragma once

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextMetrics.h"

namespace corvela {

// A scene file may leave out any part a controller names: these leave a missing one alone.

// A label the scene gives a box to is wrapped and, where need be, shrunk to fit it.
inline void SetText(ui::Label* label, const std::string& text) {
    if (label == nullptr) {
        return;
    }
    if (label->FitWidth() > 0) {
        ui::FitLabelText(*label, text, label->FitWidth(), label->FitHeight());
    } else {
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
