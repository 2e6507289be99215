/*
 * Sets the object's local scale between from_ and to_ by the share, and registers both ends as
 * members "from" and "to".
 */
#include "platform/ui/ScaleTween.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"

namespace corvela::ui {

void ScaleTween::Apply(float share) {
    Object().SetLocalScale(engine::Lerp(from_, to_, share));
}

void ScaleTween::Register(engine::ComponentRegistry& registry) {
    auto type = registry.Add<ScaleTween>("ScaleTween");
    DescribeTween(type);
    type.Member("from", &ScaleTween::from_).Member("to", &ScaleTween::to_);
}

}  // namespace corvela::ui
