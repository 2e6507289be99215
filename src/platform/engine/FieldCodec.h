#pragma once

#include <concepts>
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/CopyMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LoadContext.h"
#include "platform/engine/Vec.h"

namespace corvela::engine {

// How one C++ member type is read from a scene file: Read returns an error text, empty on
// success. Types that point into the object tree also have Remap, used when a tree is copied.
template <class T>
struct FieldCodec;

// Type names a type, which cannot be parenthesised.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define CORVELA_PLAIN_FIELD(Type)                                                      \
    template <>                                                                        \
    struct FieldCodec<Type> {                                                          \
        static std::string Read(const nlohmann::json& value, Type& out, LoadContext&); \
    }
// NOLINTEND(bugprone-macro-parentheses)

CORVELA_PLAIN_FIELD(bool);
CORVELA_PLAIN_FIELD(std::int32_t);
CORVELA_PLAIN_FIELD(float);
CORVELA_PLAIN_FIELD(std::string);
CORVELA_PLAIN_FIELD(std::vector<std::string>);
CORVELA_PLAIN_FIELD(Vec2);
CORVELA_PLAIN_FIELD(Vec3);
CORVELA_PLAIN_FIELD(Color);
CORVELA_PLAIN_FIELD(std::vector<Color>);

#undef CORVELA_PLAIN_FIELD

// An object of the same file by name, or {"template": name}.
std::string ReadObjectReference(const nlohmann::json& value, GameObject*& out,
                                LoadContext& context);

template <>
struct FieldCodec<GameObject*> {
    static std::string Read(const nlohmann::json& value, GameObject*& out, LoadContext& context) {
        return ReadObjectReference(value, out, context);
    }
    static void Remap(GameObject*& field, const CopyMap& map) { field = map.Follow(field); }
};

template <>
struct FieldCodec<std::vector<GameObject*>> {
    static std::string Read(const nlohmann::json& value, std::vector<GameObject*>& out,
                            LoadContext& context);
    static void Remap(std::vector<GameObject*>& field, const CopyMap& map) {
        for (GameObject*& object : field) {
            object = map.Follow(object);
        }
    }
};

std::string MissingComponentMessage(const GameObject& object, std::string_view typeName);
std::string_view RegisteredName(ComponentRegistry& registry, const std::type_info& type);

// A component by the name of the object that carries it.
template <std::derived_from<Component> T>
struct FieldCodec<T*> {
    static std::string Read(const nlohmann::json& value, T*& out, LoadContext& context) {
        GameObject* object = nullptr;
        if (std::string error = ReadObjectReference(value, object, context); !error.empty()) {
            return error;
        }
        out = object->GetComponent<T>();
        return out ? std::string()
                   : MissingComponentMessage(*object,
                                             RegisteredName(context.Registry(), typeid(T)));
    }
    static void Remap(T*& field, const CopyMap& map) { field = map.Follow(field); }
};

}  // namespace corvela::engine
