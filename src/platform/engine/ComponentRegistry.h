#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/engine/ComponentType.h"
#include "platform/engine/ComponentTypeBuilder.h"
#include "platform/engine/GameObject.h"

namespace corvela::engine {

// Component type names to factories and properties, and handler names to methods. The engine
// fills in its own and the UI toolkit's types; game code adds its own before loading scenes.
class ComponentRegistry {
  public:
    ComponentRegistry() = default;
    ComponentRegistry(const ComponentRegistry&) = delete;
    ComponentRegistry& operator=(const ComponentRegistry&) = delete;

    // Makes T known to scene files under `name`; declare its properties on the result.
    template <class T>
    ComponentTypeBuilder<T> Add(std::string name) {
        ComponentType& type =
            Ensure(typeid(T), &CopyComponentAs<T>, FactoryFor<T>(), UpdatesOf<T>(), KindsOf<T>());
        Name(type, std::move(name));
        return ComponentTypeBuilder<T>(type);
    }

    // Makes `method` callable from scene files by `name`, e.g. "Game.OnBack".
    template <class T, class... Args>
    void Handler(std::string name, void (T::*method)(Args...)) {
        static_assert(std::is_base_of_v<Component, T>);
        std::function<void(Component&, Args...)> call = [method](Component& c, Args... args) {
            (static_cast<T&>(c).*method)(args...);
        };
        AddHandler({std::move(name), std::type_index(typeid(void(Args...))),
                    [](GameObject& object) -> Component* { return object.GetComponent<T>(); },
                    std::move(call)});
    }

    // The entry for T; a type added only from code gets one without a name.
    template <class T>
    const ComponentType& TypeOf() {
        return Ensure(typeid(T), &CopyComponentAs<T>, FactoryFor<T>(), UpdatesOf<T>(),
                      KindsOf<T>());
    }

    ComponentType& Ensure(std::type_index id, ComponentCopier copy, ComponentFactory create,
                          bool updates, std::uint32_t kinds);
    const ComponentType* Find(std::string_view name) const;
    const ComponentType* Find(std::type_index id) const;
    const HandlerInfo* FindHandler(std::string_view name) const;

  private:
    void Name(ComponentType& type, std::string name);
    void AddHandler(HandlerInfo handler);

    std::vector<std::unique_ptr<ComponentType>> types_;  // stable addresses
    std::unordered_map<std::type_index, ComponentType*> byId_;
    std::map<std::string, ComponentType*, std::less<>> byName_;
    std::map<std::string, HandlerInfo, std::less<>> handlers_;
};

}  // namespace corvela::engine
