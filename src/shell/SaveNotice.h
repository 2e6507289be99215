#pragma once

#include "platform/engine/Component.h"

namespace corvela::engine {
class ComponentRegistry;
class GameObject;
}  // namespace corvela::engine
namespace corvela::ui {
class Label;
}

namespace corvela {

// The strip at the foot of every screen where progress is made or seen, shown while the store
// refuses writes (a full disk): what the player does then lives only in memory until space is
// freed. It follows the store from frame to frame, so it comes as soon as a write fails and
// goes once one succeeds. Comes with the save_notice template.
class SaveNotice : public engine::Component {
  public:
    engine::GameObject* Strip = nullptr;
    ui::Label* stripLbl = nullptr;

    void Start() override;
    void Update(float delta) override;
    // Only when the strip no longer says what the store does: a write that failed after this
    // frame's update gets the frame that shows it, and an idle screen still lets the host sleep.
    bool WantsFrames() const override;

    static void Register(engine::ComponentRegistry& registry);

  private:
    void Follow();
};

}  // namespace corvela
