/*
 * Combines the x and y of the object's world position with the orthographic size and the given
 * screen size into a View, and registers that size as a member.
 */
#include "platform/engine/Camera.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"

namespace corvela::engine {

View Camera::ViewOn(float screenWidth, float screenHeight) const {
    return {Object().WorldPosition().xy(), orthographicSize_, screenWidth, screenHeight};
}

void Camera::Register(ComponentRegistry& registry) {
    registry.Add<Camera>("Camera").Member("orthographicSize", &Camera::orthographicSize_);
}

}  // namespace corvela::engine
