#pragma once

#include <string>
#include <string_view>

namespace corvela::engine {

class ComponentRegistry;
class GameObject;

// What a property reader may ask while a scene or template file is being read. Each lookup
// returns an error text, empty on success.
class LoadContext {
  public:
    virtual ~LoadContext() = default;

    // An object of the same file, by its name; a name carried by several objects is an error.
    virtual std::string FindObject(std::string_view name, GameObject*& found) = 0;
    virtual std::string FindTemplate(std::string_view name, GameObject*& found) = 0;
    virtual bool SpriteExists(std::string_view name) const = 0;
    virtual ComponentRegistry& Registry() = 0;
    // The object whose component is being read.
    virtual GameObject& Self() = 0;
};

}  // namespace corvela::engine
