#pragma once

#include <cstdint>
#include <functional>

#include "platform/engine/Routine.h"

namespace corvela::engine {

class Engine;
class GameObject;
struct ComponentType;

// Behaviour attached to an object. Copies of a template copy every component with the copy
// constructor, so a component's members are its properties; references to objects and
// components inside the copied tree are moved over to the copies (see ComponentRegistry).
class Component {
  public:
    virtual ~Component() = default;
    Component& operator=(const Component&) = delete;

    GameObject& Object() const { return *object_; }
    Engine& GetEngine() const;
    const ComponentType& Type() const { return *type_; }
    // Creation order, across all objects: ties in drawing and touch order go by it.
    std::uint64_t Serial() const { return serial_; }
    // Its type's kinds (ComponentType::kinds).
    std::uint32_t Kinds() const { return kinds_; }

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, and its object active in hierarchy and not destroyed.
    bool IsActiveAndEnabled() const;

    // Calls `call` once after `seconds` of engine time, unless the object dies first.
    void Invoke(float seconds, std::function<void()> call);
    // Runs `routine` at once up to its first wait; it stops when the object dies.
    void StartRoutine(Routine routine);

    // When the object is made, loaded or copied (before any frame).
    virtual void Awake() {}
    // Before the component's first update, once it is enabled and its object active.
    virtual void Start() {}
    virtual void Update(float /*delta*/) {}
    // Every 0.02 s of engine time.
    virtual void FixedUpdate() {}
    virtual void OnApplicationPause(bool /*inBackground*/) {}
    // The player asked to go back (Escape, a phone's back key). A screen's controller answers
    // it as its own back control; nothing else needs to.
    virtual void OnBackKey() {}

    // While running: whether its updates may change something this frame. A type with an
    // Update or FixedUpdate of its own says yes; one that only polls now and then answers
    // here itself, so that an idle screen lets the host sleep.
    virtual bool WantsFrames() const;

  protected:
    Component() = default;
    // Template copies keep the enabled flag; everything engine-side starts afresh.
    Component(const Component& other) : enabled_(other.enabled_) {}

    // SetEnabled(true) on a disabled component.
    virtual void OnEnabled() {}

  private:
    friend class GameObject;
    friend class World;
    friend class SceneLoader;

    GameObject* object_ = nullptr;
    const ComponentType* type_ = nullptr;
    std::uint64_t serial_ = 0;
    std::uint32_t kinds_ = 0;
    bool enabled_ = true;
    bool started_ = false;
};

}  // namespace corvela::engine
