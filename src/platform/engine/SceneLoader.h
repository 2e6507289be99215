#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/GameObject.h"

namespace corvela::engine {

// Reads scene and template files into dormant object trees. Any unknown component type,
// property, handler, member, sprite or template fails the whole file, with a message that names
// the file and the object.
class SceneLoader {
  public:
    struct Result {
        std::vector<std::unique_ptr<GameObject>> roots;
        std::string error;  // empty on success
    };

    explicit SceneLoader(Engine& engine) : engine_(engine) {}

    // {"objects": [object, ...]}
    Result LoadScene(std::string_view file, std::string_view text);
    // One object.
    Result LoadTemplate(std::string_view file, std::string_view text);

  private:
    Result Load(std::string_view file, std::string_view text, bool isScene);

    Engine& engine_;
};

}  // namespace corvela::engine
