/*
 * Turns both string tables into maps when the component awakes and copies the one for the system's
 * language into the shared map that the static lookup reads.
 */
#include "services/Localizations.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "services/GameSettings.h"
#include "services/LocalizationTables.h"

namespace corvela {

namespace {

// For a repeated key the map keeps the first text.
Localizations::StringMap ToMap(const StringTable& table) {
    return Localizations::StringMap(table.begin(), table.end());
}

}  // namespace

void Localizations::Awake() {
    SetStrings();
    // This is a copy, so SetStrings has to run first, and calling it again later does not change
    // Strings.
    Strings = UsesRussianTable(GetEngine().Host().SystemLanguage()) ? StringsRU : StringsEN;
}

void Localizations::SetStrings() {
    const Credits& credits = DeploymentSettings(GetEngine()).credits;
    StringsRU = ToMap(BuildStringsRU(credits));
    StringsEN = ToMap(BuildStringsEN(credits));
}

std::string Localizations::Text(std::string_view key) {
    const auto found = Strings.find(key);
    return found == Strings.end() ? std::string(key) : found->second;
}

void Localizations::Register(engine::ComponentRegistry& registry) {
    registry.Add<Localizations>("Localizations");
}

}  // namespace corvela
