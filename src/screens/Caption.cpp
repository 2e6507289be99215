/*
 * Chooses between the two texts stored with the component when it wakes, and writes the choice to
 * the label on the same object; every language without the Russian table gets the English text.
 */
#include "screens/Caption.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "services/LocalizationTables.h"
#include "shell/SceneParts.h"

namespace corvela {

void Caption::Awake() {
    const bool russian = UsesRussianTable(GetEngine().Host().SystemLanguage());
    SetText(Object().GetComponent<ui::Label>(), russian ? ru : en);
}

void Caption::Register(engine::ComponentRegistry& registry) {
    registry.Add<Caption>("Caption").Member("en", &Caption::en).Member("ru", &Caption::ru);
}

}  // namespace corvela
