/*
 * Registers Half with its four sprite pointers under their member names, p1 and p2 as required
 * ones.
 */
#include "play/Half.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/Sprite.h"

namespace corvela {

void Half::Register(engine::ComponentRegistry& registry) {
    registry.Add<Half>("Half")
        .RequiredMember("p1", &Half::p1)
        .RequiredMember("p2", &Half::p2)
        .Member("p3", &Half::p3)
        .Member("p4", &Half::p4);
}

}  // namespace corvela
