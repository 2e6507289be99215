#pragma once

#include <type_traits>
#include <unordered_map>

namespace corvela::engine {

class Component;
class GameObject;

// Originals to copies, for one copied tree: references into the tree follow the copy,
// references out of it stay as they are.
struct CopyMap {
    std::unordered_map<const GameObject*, GameObject*> objects;
    std::unordered_map<const Component*, Component*> components;

    template <class T>
    T* Follow(T* original) const {
        if constexpr (std::is_base_of_v<GameObject, T>) {
            auto it = objects.find(original);
            return it == objects.end() ? original : it->second;
        } else {
            auto it = components.find(original);
            return it == components.end() ? original : static_cast<T*>(it->second);
        }
    }
};

}  // namespace corvela::engine
