#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/View.h"

namespace corvela::engine {

class ComponentRegistry;

// The orthographic camera. The engine uses the one on the object named "Camera".
class Camera : public Component {
  public:
    static constexpr const char* kObjectName = "Camera";

    float OrthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { orthographicSize_ = size; }

    View ViewOn(float screenWidth, float screenHeight) const;

    static void Register(ComponentRegistry& registry);

  private:
    float orthographicSize_ = 1;
};

}  // namespace corvela::engine
