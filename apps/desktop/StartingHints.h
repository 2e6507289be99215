#pragma once

#include "CommandLine.h"
#include "platform/Preferences.h"

namespace corvela::desktop {

// --hints N: the player owns N hints from the first scene on.
inline void StoreStartingHints(const DesktopOptions& options, platform::Preferences& store) {
    if (options.hints) {
        store.SetInt("Hints", *options.hints);
    }
}

}  // namespace corvela::desktop
