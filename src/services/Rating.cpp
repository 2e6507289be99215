/*
 * Keeps the player's final answer to the rating prompt in one preference and opens the store page
 * through the installed phone platform.
 */
#include "services/Rating.h"

#include <string>

#include "platform/PlatformServices.h"
#include "platform/engine/Engine.h"
#include "services/GameSettings.h"

namespace corvela {

bool Rating::Answered() {
    // Only the key's presence counts, not its value.
    return platform::Prefs().HasKey(kRatedKey);
}

void Rating::Rate(engine::Engine& engine) {
    // Stored before the store page opens, so the answer stands even when opening fails.
    platform::Prefs().SetInt(kRatedKey, 1);
    OpenStorePage(engine);
}

void Rating::Never() {
    platform::Prefs().SetInt(kRatedKey, 1);
}

void Rating::OpenStorePage(engine::Engine& engine) {
    const std::string& packageId = DeploymentSettings(engine).packageId;
    platform::PhonePlatform* phone = platform::InstalledServices().phone;
    // The order matters: the phone is called only once it is known to exist.
    if (packageId.empty() || phone == nullptr || !phone->OpenStorePage(packageId)) {
        engine.GetLog().Write("the store page of '" + packageId + "' could not be opened");
    }
}

}  // namespace corvela
