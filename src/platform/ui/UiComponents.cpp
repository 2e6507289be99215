#include "platform/ui/UiComponents.h"

#include "platform/ui/AlphaTween.h"
#include "platform/ui/BackKeyButton.h"
#include "platform/ui/Button.h"
#include "platform/ui/Collider.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layered.h"
#include "platform/ui/Panel.h"
#include "platform/ui/PositionTween.h"
#include "platform/ui/ScaleTween.h"
#include "platform/ui/Sprite.h"

namespace corvela::ui {

void RegisterComponents(engine::ComponentRegistry& registry) {
    Sprite::Register(registry);
    Label::Register(registry);
    Panel::Register(registry);
    AlphaTween::Register(registry);
    PositionTween::Register(registry);
    ScaleTween::Register(registry);
    Collider::Register(registry);
    Button::Register(registry);
    Layered::Register(registry);
    BackKeyButton::Register(registry);
}

}  // namespace corvela::ui
