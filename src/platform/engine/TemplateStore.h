#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "platform/engine/GameObject.h"

namespace corvela::engine {

// Templates from templates/<name>.json, read once and kept for the process as dormant trees.
class TemplateStore {
  public:
    explicit TemplateStore(Engine& engine) : engine_(engine) {}

    static std::string PathOf(std::string_view name);

    // Returns an error text, empty on success.
    std::string Get(std::string_view name, GameObject*& found);

  private:
    Engine& engine_;
    std::map<std::string, std::unique_ptr<GameObject>, std::less<>> loaded_;
    std::set<std::string, std::less<>> loading_;
};

}  // namespace corvela::engine
