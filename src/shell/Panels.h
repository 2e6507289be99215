#pragma once

#include "platform/engine/GameObject.h"
#include "platform/ui/PositionTween.h"

namespace corvela {

// A pop-up the scene lacks is passed over.

// Plays the pop-up's slide forward (in) or in reverse (out) from where it stands.
inline void Slide(engine::GameObject* panel, bool in) {
    if (panel == nullptr) {
        return;
    }
    if (auto* slide = panel->GetComponent<ui::PositionTween>()) {
        if (in) {
            slide->PlayForward();
        } else {
            slide->PlayReverse();
        }
    }
}

}  // namespace corvela
