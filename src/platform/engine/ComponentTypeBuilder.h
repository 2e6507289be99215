#pragma once

#include <string>
#include <type_traits>
#include <utility>

#include "platform/engine/ComponentType.h"
#include "platform/engine/FieldCodec.h"

namespace corvela::engine {

// Declares the properties of one component type by name, each bound to a member.
template <class T>
class ComponentTypeBuilder {
  public:
    explicit ComponentTypeBuilder(ComponentType& type) : type_(type) {}

    // Members of a base class count too (a Sprite's width is a Widget's).
    template <class F, class Owner>
    ComponentTypeBuilder& Member(std::string name, F Owner::*member) {
        static_assert(std::is_base_of_v<Owner, T>);
        FieldInfo field{std::move(name),
                        [member](Component& c, const nlohmann::json& value, LoadContext& context) {
                            return FieldCodec<F>::Read(value, static_cast<T&>(c).*member, context);
                        },
                        {}};
        if constexpr (requires(F & f, const CopyMap& m) { FieldCodec<F>::Remap(f, m); }) {
            field.remap = [member](Component& c, const CopyMap& map) {
                FieldCodec<F>::Remap(static_cast<T&>(c).*member, map);
            };
        }
        type_.fields.push_back(std::move(field));
        return *this;
    }

    // A member the component cannot work without: a file that leaves it out fails to load.
    template <class F, class Owner>
    ComponentTypeBuilder& RequiredMember(std::string name, F Owner::*member) {
        Member(std::move(name), member);
        type_.fields.back().required = true;
        return *this;
    }

    // A sprite name, checked against the sprite catalog when the file is read.
    template <class Owner>
    ComponentTypeBuilder& SpriteMember(std::string name, std::string Owner::*member) {
        static_assert(std::is_base_of_v<Owner, T>);
        type_.fields.push_back(
            {std::move(name),
             [member](Component& c, const nlohmann::json& value, LoadContext& context) {
                 std::string& out = static_cast<T&>(c).*member;
                 if (std::string error = FieldCodec<std::string>::Read(value, out, context);
                     !error.empty()) {
                     return error;
                 }
                 return out.empty() || context.SpriteExists(out) ? std::string()
                                                                 : "unknown sprite '" + out + "'";
             },
             {}});
        return *this;
    }

  private:
    ComponentType& type_;
};

}  // namespace corvela::engine
