/*
 * Switches the strip whenever its active state differs from whether preference writes are failing.
 * The strip itself is the record of what is shown, so no separate flag can drift from it.
 */
#include "shell/SaveNotice.h"

#include "platform/PlatformServices.h"
#include "platform/engine/ComponentRegistry.h"
#include "services/Localizations.h"
#include "shell/SceneParts.h"

namespace corvela {

void SaveNotice::Start() {
    Follow();
}

void SaveNotice::Update(float /*delta*/) {
    Follow();
}

bool SaveNotice::WantsFrames() const {
    // The null test matters: a missing strip counts as hidden and would ask for frames for as long
    // as writes fail.
    return Strip != nullptr && Shown(Strip) != platform::Prefs().WritesFailing();
}

void SaveNotice::Follow() {
    const bool failing = platform::Prefs().WritesFailing();
    if (Strip == nullptr || Shown(Strip) == failing) {
        return;
    }
    if (failing) {
        SetText(stripLbl, Localizations::Text("cannotSaveBar"));
    }
    SetShown(Strip, failing);
}

void SaveNotice::Register(engine::ComponentRegistry& registry) {
    registry.Add<SaveNotice>("SaveNotice")
        .Member("Strip", &SaveNotice::Strip)
        .Member("stripLbl", &SaveNotice::stripLbl);
}

}  // namespace corvela
