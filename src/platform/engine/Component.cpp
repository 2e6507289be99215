/*
 * Handles what a component needs its object or the engine for: switching on, the active check, and
 * delayed calls and routines, which go to the scheduler under the object's serial.
 */
#include "platform/engine/Component.h"

#include <utility>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace corvela::engine {

bool Component::WantsFrames() const {
    // Without a type nothing says whether the component updates, so it counts as wanting frames.
    return type_ == nullptr || type_->updates;
}

Engine& Component::GetEngine() const {
    return object_->GetEngine();
}

void Component::SetEnabled(bool enabled) {
    if (enabled == enabled_) {
        return;
    }
    enabled_ = enabled;
    // With no object yet, or a dormant one, only the flag changes: no start is noted and OnEnabled
    // does not run.
    if (enabled && object_ != nullptr && !object_->IsDormant()) {
        object_->GetEngine().GetWorld().NoteStartsMayBeDue();
        OnEnabled();
    }
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && object_ != nullptr && !object_->IsDestroyed() && !object_->IsDormant() &&
           object_->ActiveInHierarchy();
}

void Component::Invoke(float seconds, std::function<void()> call) {
    // For a destroyed object the call is dropped, never run. An object must already be attached
    // here.
    if (object_->IsDestroyed()) {
        return;
    }
    GetEngine().GetScheduler().Invoke(object_->Serial(), seconds, std::move(call));
}

void Component::StartRoutine(Routine routine) {
    if (object_->IsDestroyed()) {
        return;
    }
    GetEngine().GetScheduler().Start(object_->Serial(), std::move(routine));
}

}  // namespace corvela::engine
