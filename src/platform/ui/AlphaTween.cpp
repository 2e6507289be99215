/*
 * Apply mixes from_ and to_ by the given share and writes the result as alpha to a Panel on the
 * object, or to a Widget when it has no Panel.
 */
#include "platform/ui/AlphaTween.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"

namespace corvela::ui {

void AlphaTween::Apply(float share) {
    // From 0.2 to 1, a share of 0.5 gives 0.6.
    const float alpha = from_ + (to_ - from_) * share;
    if (auto* panel = Object().GetComponent<Panel>()) {
        panel->SetAlpha(alpha);
    } else if (auto* widget = Object().GetComponent<Widget>()) {
        widget->SetAlpha(alpha);
    }
}

void AlphaTween::Register(engine::ComponentRegistry& registry) {
    auto type = registry.Add<AlphaTween>("AlphaTween");
    DescribeTween(type);
    type.Member("from", &AlphaTween::from_).Member("to", &AlphaTween::to_);
}

}  // namespace corvela::ui
