/*
 * Ties the toolkit to the engine: registers its component types and supplies the surface through
 * which the engine draws and delivers input. Drawing and the back key go to functions that work on
 * the world and view given with each call, while touches go to a router kept inside the surface,
 * as they need state from one event to the next.
 */
#include "platform/ui/UiComponents.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Surface.h"
#include "platform/ui/AlphaTween.h"
#include "platform/ui/BackKeyButton.h"
#include "platform/ui/Button.h"
#include "platform/ui/Collider.h"
#include "platform/ui/DrawListBuilder.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layered.h"
#include "platform/ui/Panel.h"
#include "platform/ui/PositionTween.h"
#include "platform/ui/ScaleTween.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TouchRouter.h"

namespace corvela::ui {

namespace {

class ToolkitSurface final : public engine::Surface {
  public:
    // The router keeps a reference to this world, so the world must outlive the surface.
    explicit ToolkitSurface(engine::World& world) : touch_(world) {}

    engine::DrawList Draw(const engine::World& world, const engine::View& view) const override {
        return BuildDrawList(world, view);
    }
    void Touch(engine::TouchEvent::Phase phase, int finger, engine::Vec2 point,
               double now) override {
        touch_.Handle(phase, finger, point, now);
    }
    void CancelTouch() override { touch_.Cancel(); }
    void ForgetDestroyed() override { touch_.ForgetDestroyed(); }
    bool TakesBackKey(const engine::World& world, const engine::View& view) const override {
        return TopShownBackKeyButton(world, view) != nullptr;
    }
    // TakesBackKey only asks, while this one acts on the button shown in that view.
    bool PressBackKey(const engine::World& world, const engine::View& view) override {
        return PressShownBackKeyButton(world, view);
    }

  private:
    TouchRouter touch_;
};

}  // namespace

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

// Each call makes a surface with its own router, so no touch state carries over from an earlier
// one.
std::unique_ptr<engine::Surface> MakeSurface(engine::World& world) {
    return std::make_unique<ToolkitSurface>(world);
}

void InstallToolkit(engine::Engine& engine) {
    RegisterComponents(engine.Registry());
    engine.SetSurface(MakeSurface(engine.GetWorld()));
}

}  // namespace corvela::ui
