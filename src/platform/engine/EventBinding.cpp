/*
 * Turns a handler name from a scene file into a HandlerInfo and, at call time, finds the component
 * to run it on. ReadHandlerReference does the first while loading and checks the signature, which
 * the casts in Invoke rely on. The target functions search anew at each call, so a binding holds
 * no component pointer.
 */
#include "platform/engine/EventBinding.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"

namespace corvela::engine {

Component* FindHandlerTarget(const HandlerInfo& handler, GameObject* target,
                             const Component& source) {
    Engine& engine = source.GetEngine();
    if (target != nullptr) {
        // A target named by the file has no fallback: when it is destroyed or lacks the component,
        // no other object is tried.
        Component* found = target->IsDestroyed() ? nullptr : handler.findOn(*target);
        if (found == nullptr) {
            engine.GetLog().Write("handler '" + handler.name + "': object '" + target->Name() +
                                  "' does not carry its component");
        }
        return found;
    }
    if (Component* own = handler.findOn(source.Object())) {
        return own;
    }
    return FindHandlerTargetInScene(handler, engine);
}

Component* FindHandlerTargetInScene(const HandlerInfo& handler, Engine& engine) {
    Component* found = nullptr;
    engine.GetWorld().Walk([&](GameObject& object) {
        // Keeps the first match even if the walk visits more objects after a false return.
        if (found == nullptr) {
            found = handler.findOn(object);
        }
        return found == nullptr;
    });
    if (found == nullptr) {
        engine.GetLog().Write("handler '" + handler.name +
                              "': no live object carries its component");
    }
    return found;
}

bool RunHandlerInScene(const HandlerInfo& handler, Engine& engine) {
    // Must come before the any_cast below, which throws when the stored function has other
    // arguments.
    if (handler.signature != std::type_index(typeid(void()))) {
        return false;
    }
    Component* component = FindHandlerTargetInScene(handler, engine);
    if (component == nullptr) {
        return false;
    }
    std::any_cast<const std::function<void(Component&)>&>(handler.call)(*component);
    return true;
}

// On an error, `handler` may already be set, for example when only the target is wrong, so callers
// must use the results only if the returned text is empty.
std::string ReadHandlerReference(const nlohmann::json& value, const std::type_info& signature,
                                 const HandlerInfo*& handler, GameObject*& target,
                                 LoadContext& context) {
    const nlohmann::json* name = &value;
    const nlohmann::json* targetName = nullptr;
    if (value.is_object()) {
        name = value.contains("handler") ? &value["handler"] : nullptr;
        targetName = value.contains("target") ? &value["target"] : nullptr;
        // The size check refuses stray keys: "handler" with a misspelt "target" has size 2 where 1
        // is expected.
        if (name == nullptr || value.size() != (targetName ? 2u : 1u)) {
            return "a handler is \"Type.Method\" or {\"handler\": ..., \"target\": object}";
        }
    }
    if (!name->is_string()) {
        return "a handler is \"Type.Method\" or {\"handler\": ..., \"target\": object}";
    }
    const std::string handlerName = name->get<std::string>();
    handler = context.Registry().FindHandler(handlerName);
    if (handler == nullptr) {
        return "unknown handler '" + handlerName + "'";
    }
    // The types must match exactly: a handler that takes an int does not fit an event that passes
    // a float.
    if (handler->signature != std::type_index(signature)) {
        return "handler '" + handlerName + "' does not take what this event passes";
    }
    if (targetName != nullptr) {
        if (!targetName->is_string()) {
            return "a handler's target is an object name";
        }
        return context.FindObject(targetName->get<std::string>(), target);
    }
    // Without a target in the file, `target` keeps the caller's value.
    return {};
}

}  // namespace corvela::engine
