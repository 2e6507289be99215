/*
 * On waking, keeps its object across scene loads, then destroys that object if another live one
 * already carries this component.
 */
#include "platform/engine/Service.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"

namespace corvela::engine {

void Service::Awake() {
    Engine& engine = GetEngine();
    engine.KeepAcrossLoads(Object());
    int live = 0;
    engine.GetWorld().Walk([&live](const GameObject& object) {
        if (object.GetComponent<Service>() != nullptr) {
            ++live;
        }
        return true;
    });
    // The count includes this object, so a lone one gives 1 and stays.
    if (live > 1) {
        engine.Destroy(Object());
    }
}

void Service::Register(ComponentRegistry& registry) {
    registry.Add<Service>("Service");
}

}  // namespace corvela::engine
