/*
 * Copies an object tree in two passes. CopyNode builds the new nodes and records each original
 * with its copy in a CopyMap; CopyTree then redirects references using the finished map. One pass
 * would not do, since a component may refer to an object that is copied after it.
 */
#include "platform/engine/ObjectCopier.h"

#include "platform/engine/CopyMap.h"

namespace corvela::engine {

namespace {

std::unique_ptr<GameObject> CopyNode(const GameObject& original, CopyMap& map) {
    auto copy = std::make_unique<GameObject>(original.GetEngine(), original.Name());
    copy->SetActive(original.ActiveSelf());
    copy->SetLocalPosition(original.LocalPosition());
    copy->SetLocalRotation(original.LocalRotation());
    copy->SetLocalScale(original.LocalScale());
    map.objects[&original] = copy.get();
    for (const auto& component : original.Components()) {
        const ComponentType& type = component->Type();
        // References in the copied component may still lead into the original tree until CopyTree
        // remaps them.
        map.components[component.get()] = &copy->Attach(type.copy(*component), type);
    }
    for (const auto& child : original.Children()) {
        if (!child->IsDestroyed()) {
            copy->AddChild(CopyNode(*child, map));
        }
    }
    return copy;
}

}  // namespace

std::unique_ptr<GameObject> CopyTree(const GameObject& original) {
    CopyMap map;
    std::unique_ptr<GameObject> copy = CopyNode(original, map);
    for (const auto& [from, to] : map.components) {
        for (const FieldInfo& field : to->Type().fields) {
            // Fields without a remap keep the value they were copied with.
            if (field.remap) {
                field.remap(*to, map);
            }
        }
    }
    return copy;
}

}  // namespace corvela::engine
