#pragma once

#include <any>
#include <functional>
#include <string>
#include <typeinfo>
#include <utility>

#include "platform/engine/ComponentType.h"
#include "platform/engine/CopyMap.h"
#include "platform/engine/FieldCodec.h"

namespace corvela::engine {

class Engine;

// The component a named handler runs on: the one on `target` when the file names a target;
// otherwise the one on the event's own object, or else the first live one in the scene.
Component* FindHandlerTarget(const HandlerInfo& handler, GameObject* target,
                             const Component& source);

// The first live component the handler runs on, in tree order; null, with a log line, when
// the scene has none.
Component* FindHandlerTargetInScene(const HandlerInfo& handler, Engine& engine);

// Runs a handler that takes no arguments on that component, as a control bound to it by name
// and carrying no such component itself would; false when it takes arguments or no component
// is found.
bool RunHandlerInScene(const HandlerInfo& handler, Engine& engine);

std::string ReadHandlerReference(const nlohmann::json& value, const std::type_info& signature,
                                 const HandlerInfo*& handler, GameObject*& target,
                                 LoadContext& context);

// An event of a component (a click, a press, a tween's end). A scene file binds it to a
// handler by name; code may bind a function as well. Both run when both are bound.
template <class... Args>
class EventBinding {
  public:
    void Bind(std::function<void(Args...)> call) { call_ = std::move(call); }
    void BindHandler(const HandlerInfo* handler, GameObject* target = nullptr) {
        handler_ = handler;
        target_ = target;
    }
    bool IsBound() const { return call_ || handler_; }
    std::string HandlerName() const { return handler_ ? handler_->name : std::string(); }

    void Invoke(const Component& source, Args... args) const {
        if (call_) {
            call_(args...);
        }
        if (handler_) {
            if (Component* component = FindHandlerTarget(*handler_, target_, source)) {
                const auto& call =
                    std::any_cast<const std::function<void(Component&, Args...)>&>(handler_->call);
                call(*component, args...);
            }
        }
    }

    void Remap(const CopyMap& map) { target_ = map.Follow(target_); }

  private:
    std::function<void(Args...)> call_;
    const HandlerInfo* handler_ = nullptr;
    GameObject* target_ = nullptr;
};

// "Game.OnBack", or {"handler": "Game.OnBack", "target": "GameController"}.
template <class... Args>
struct FieldCodec<EventBinding<Args...>> {
    static std::string Read(const nlohmann::json& value, EventBinding<Args...>& out,
                            LoadContext& context) {
        const HandlerInfo* handler = nullptr;
        GameObject* target = nullptr;
        std::string error =
            ReadHandlerReference(value, typeid(void(Args...)), handler, target, context);
        if (error.empty()) {
            out.BindHandler(handler, target);
        }
        return error;
    }
    static void Remap(EventBinding<Args...>& binding, const CopyMap& map) { binding.Remap(map); }
};

}  // namespace corvela::engine
