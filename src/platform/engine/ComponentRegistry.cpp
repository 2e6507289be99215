/*
 * Keeps component types findable by C++ type and by name, and handlers by name. Ensure creates a
 * type's description on first sight and Name makes it findable by text; a lookup that finds
 * nothing gives null. The list of types owns the descriptions, and both indexes point into it.
 */
#include "platform/engine/ComponentRegistry.h"

namespace corvela::engine {

const FieldInfo* ComponentType::Field(std::string_view fieldName) const {
    for (const FieldInfo& field : fields) {
        if (field.name == fieldName) {
            return &field;
        }
    }
    return nullptr;
}

ComponentType& ComponentRegistry::Ensure(std::type_index id, ComponentCopier copy,
                                         ComponentFactory create, bool updates,
                                         std::uint32_t kinds) {
    // A known type comes back as it is: the copier, factory and other arguments count only on the
    // first call for an id.
    if (auto it = byId_.find(id); it != byId_.end()) {
        return *it->second;
    }
    types_.push_back(
        std::make_unique<ComponentType>(ComponentType{{}, id, create, copy, {}, updates, kinds}));
    // This pointer stays good as the list grows, because each description is its own heap
    // allocation.
    ComponentType* type = types_.back().get();
    byId_.emplace(id, type);
    return *type;
}

void ComponentRegistry::Name(ComponentType& type, std::string name) {
    if (!type.name.empty()) {
        byName_.erase(type.name);
    }
    type.name = name;
    // If another type held this name, the name now leads to this one.
    byName_[std::move(name)] = &type;
}

void ComponentRegistry::AddHandler(HandlerInfo handler) {
    // The key is copied out before the handler is moved into the map; an earlier handler of the
    // same name is replaced.
    std::string name = handler.name;
    handlers_.insert_or_assign(std::move(name), std::move(handler));
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

const ComponentType* ComponentRegistry::Find(std::type_index id) const {
    auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : it->second;
}

const HandlerInfo* ComponentRegistry::FindHandler(std::string_view name) const {
    auto it = handlers_.find(name);
    return it == handlers_.end() ? nullptr : &it->second;
}

}  // namespace corvela::engine
