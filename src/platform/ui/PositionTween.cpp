/*
 * Places the object at the point between from_ and to_ that the share names, and registers both
 * ends as members "from" and "to".
 */
#include "platform/ui/PositionTween.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"

namespace corvela::ui {

void PositionTween::Apply(float share) {
    Object().SetLocalPosition(engine::Lerp(from_, to_, share));
}

void PositionTween::Register(engine::ComponentRegistry& registry) {
    auto type = registry.Add<PositionTween>("PositionTween");
    DescribeTween(type);
    type.Member("from", &PositionTween::from_).Member("to", &PositionTween::to_);
}

}  // namespace corvela::ui
