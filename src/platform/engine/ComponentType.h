#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace corvela::engine {

class Component;
class GameObject;
class LoadContext;
struct CopyMap;

// One named property of a component type, as scene files give it.
struct FieldInfo {
    std::string name;
    std::function<std::string(Component&, const nlohmann::json&, LoadContext&)> read;
    std::function<void(Component&, const CopyMap&)> remap;  // empty for plain values
    bool required = false;  // a file that names the type must give it
};

using ComponentCopier = std::unique_ptr<Component> (*)(const Component&);
using ComponentFactory = std::unique_ptr<Component> (*)();

struct ComponentType {
    std::string name;  // empty for a type only ever added from code
    std::type_index id;
    ComponentFactory create = nullptr;  // null when not default-constructible
    ComponentCopier copy = nullptr;
    std::vector<FieldInfo> fields;
    // Has an Update or FixedUpdate of its own, so its running components may change the
    // picture in any frame (unless the component says otherwise: Component::WantsFrames).
    bool updates = true;
    // What a toolkit marks the type as (T::kKinds, inherited by derived types), so that a
    // frame's walk can tell its kinds of component apart without a cast.
    std::uint32_t kinds = 0;

    const FieldInfo* Field(std::string_view fieldName) const;
};

template <class T>
std::unique_ptr<Component> CopyComponentAs(const Component& original) {
    return std::make_unique<T>(static_cast<const T&>(original));
}

template <class T>
std::unique_ptr<Component> CreateComponentAs() {
    return std::make_unique<T>();
}

// Whether T overrides Update or FixedUpdate.
template <class T>
constexpr bool UpdatesOf() {
    return !std::is_same_v<decltype(&T::Update), void (Component::*)(float)> ||
           !std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>;
}

template <class T>
constexpr std::uint32_t KindsOf() {
    if constexpr (requires { T::kKinds; }) {
        return T::kKinds;
    } else {
        return 0;
    }
}

template <class T>
constexpr ComponentFactory FactoryFor() {
    if constexpr (std::is_default_constructible_v<T>) {
        return &CreateComponentAs<T>;
    } else {
        return nullptr;
    }
}

// A method that a scene file may bind to an event by its name, such as "Game.OnBack".
struct HandlerInfo {
    std::string name;
    std::type_index signature;                      // typeid(void(Args...))
    std::function<Component*(GameObject&)> findOn;  // the handler's component on an object
    std::any call;                                  // std::function<void(Component&, Args...)>
};

}  // namespace corvela::engine
