#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/engine/Affine2D.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentType.h"
#include "platform/engine/Vec.h"

namespace corvela::engine {

class Engine;

const ComponentType& EnsureComponentType(Engine& engine, std::type_index id, ComponentCopier copy,
                                         ComponentFactory create, bool updates,
                                         std::uint32_t kinds);

// A named node of the scene tree with a local transform and components. Parents own their
// children. An object is dormant while it is being loaded and while it is a template: then
// it gets no callbacks, is not found and is not drawn.
class GameObject {
  public:
    GameObject(Engine& engine, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    Engine& GetEngine() const { return *engine_; }
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // Creation order across the engine.
    std::uint64_t Serial() const { return serial_; }

    bool ActiveSelf() const { return active_; }
    // This object and all its parents are active.
    bool ActiveInHierarchy() const;
    void SetActive(bool active);
    // Destroyed objects are gone for everything but memory until the frame ends.
    bool IsDestroyed() const { return destroyed_; }
    bool IsDormant() const { return dormant_; }

    const Vec3& LocalPosition() const { return position_; }
    void SetLocalPosition(const Vec3& position) { position_ = position; }
    // Degrees about the screen axis, counter-clockwise.
    float LocalRotation() const { return rotation_; }
    void SetLocalRotation(float degrees) { rotation_ = degrees; }
    const Vec3& LocalScale() const { return scale_; }
    void SetLocalScale(const Vec3& scale) { scale_ = scale; }

    Affine2D LocalMatrix() const;
    Affine2D WorldMatrix() const;
    Vec3 WorldPosition() const;

    GameObject* Parent() const { return parent_; }
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return children_; }
    // Depth-first below this object, not counting itself.
    GameObject* FindChild(std::string_view name) const;

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        const ComponentType& type =
            EnsureComponentType(*engine_, typeid(T), &CopyComponentAs<T>, FactoryFor<T>(),
                                UpdatesOf<T>(), KindsOf<T>());
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component), type);
        return added;
    }

    // The first component that is a T (or derives from it).
    template <class T>
    T* GetComponent() const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) {
                return match;
            }
        }
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // For the loader and the copier, which build dormant trees.
    Component& Attach(std::unique_ptr<Component> component, const ComponentType& type);
    GameObject& AddChild(std::unique_ptr<GameObject> child);
    std::unique_ptr<GameObject> DetachChild(const GameObject& child);

  private:
    friend class World;

    Engine* engine_;
    std::string name_;
    std::uint64_t serial_;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Vec3 position_;
    float rotation_ = 0;
    Vec3 scale_{1, 1, 1};
    bool active_ = true;
    bool dormant_ = true;
    bool destroyed_ = false;
    bool kept_ = false;
};

}  // namespace corvela::engine
