/*
 * Implements the node of the scene tree: its ownership of children and components, its active
 * state and its transforms. World values and activity are worked out on demand by following
 * parent_ to the root, so a change to a parent shows in its descendants at once. Changes that may
 * let components start are reported to the World, but only for objects that are not dormant.
 */
#include "platform/engine/GameObject.h"

#include <algorithm>

#include "platform/engine/Engine.h"

namespace corvela::engine {

// Kept out of the header so that the AddComponent template can use the registry while Engine is
// only forward-declared there.
const ComponentType& EnsureComponentType(Engine& engine, std::type_index id, ComponentCopier copy,
                                         ComponentFactory create, bool updates,
                                         std::uint32_t kinds) {
    return engine.Registry().Ensure(id, copy, create, updates, kinds);
}

GameObject::GameObject(Engine& engine, std::string name)
    : engine_(&engine), name_(std::move(name)), serial_(engine.NextSerial()) {}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
    // Only a real switch from inactive to active on a live object can make starts due, so repeated
    // calls cost nothing.
    if (active && !active_ && !dormant_) {
        engine_->GetWorld().NoteStartsMayBeDue();
    }
    active_ = active;
}

bool GameObject::ActiveInHierarchy() const {
    for (const GameObject* o = this; o != nullptr; o = o->parent_) {
        if (!o->active_) {
            return false;
        }
    }
    return true;
}

Affine2D GameObject::LocalMatrix() const {
    return Affine2D::FromTrs(position_.xy(), rotation_, scale_.xy());
}

Affine2D GameObject::WorldMatrix() const {
    return parent_ ? parent_->WorldMatrix() * LocalMatrix() : LocalMatrix();
}

Vec3 GameObject::WorldPosition() const {
    // z is a plain sum along the parents, untouched by their scale or rotation: a parent at z 2
    // with scale 3 and a child at z 1 give 3.
    float z = 0;
    for (const GameObject* o = this; o != nullptr; o = o->parent_) {
        z += o->position_.z;
    }
    const Affine2D world = WorldMatrix();
    return {world.tx, world.ty, z};
}

GameObject* GameObject::FindChild(std::string_view name) const {
    for (const auto& child : children_) {
        // Skipping a destroyed child skips its whole subtree too.
        if (child->destroyed_) {
            continue;
        }
        if (child->name_ == name) {
            return child.get();
        }
        if (GameObject* found = child->FindChild(name)) {
            return found;
        }
    }
    return nullptr;
}

Component& GameObject::Attach(std::unique_ptr<Component> component, const ComponentType& type) {
    // The owner, type and serial are set before Wake, so the World receives a complete component.
    component->object_ = this;
    component->type_ = &type;
    component->serial_ = engine_->NextSerial();
    component->kinds_ = type.kinds;
    // Taken before the move, after which the pointer is null.
    Component& attached = *component;
    components_.push_back(std::move(component));
    if (!dormant_) {
        engine_->GetWorld().Wake(attached);
    }
    return attached;
}

GameObject& GameObject::AddChild(std::unique_ptr<GameObject> child) {
    if (!child->dormant_) {
        engine_->GetWorld().NoteStartsMayBeDue();  // a new line of parents
    }
    child->parent_ = this;
    // A child of a dying object dies with it.
    child->destroyed_ = child->destroyed_ || destroyed_;
    children_.push_back(std::move(child));
    return *children_.back();
}

// Looks among direct children only and returns null if the object is not one of them. Ownership
// passes to the caller.
std::unique_ptr<GameObject> GameObject::DetachChild(const GameObject& child) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [&child](const auto& c) { return c.get() == &child; });
    if (it == children_.end()) {
        return nullptr;
    }
    // Moved out before the erase, which would otherwise delete the object.
    std::unique_ptr<GameObject> detached = std::move(*it);
    children_.erase(it);
    detached->parent_ = nullptr;
    if (!detached->dormant_) {
        engine_->GetWorld().NoteStartsMayBeDue();
    }
    return detached;
}

}  // namespace corvela::engine
