#pragma once

#include "platform/engine/GameObject.h"
#include "platform/ui/PositionTween.h"

namespace corvela {

// A pop-up the scene lacks is passed over.

// Plays the pop-up's slide forward (in) or in reverse (out) from where it stands. A pop-up
// that has slid out is hidden, so that its controls take no tap wherever the screen's shape
// leaves them; sliding in shows it again.
inline void Slide(engine::GameObject* panel, bool in) {
    if (panel == nullptr) {
        return;
    }
    if (auto* slide = panel->GetComponent<ui::PositionTween>()) {
        if (in) {
            panel->SetActive(true);
            slide->PlayForward();
        } else {
            slide->Finished().Bind([panel, slide] {
                if (slide->Progress() <= 0) {
                    panel->SetActive(false);
                }
            });
            slide->PlayReverse();
        }
    }
}

}  // namespace corvela
