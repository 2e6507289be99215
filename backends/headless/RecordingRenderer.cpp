/*
 * Searches the recorded frame for what a named object drew. The Find methods share FirstOf, where
 * the type asked for decides whether the whole item or its content comes back. The pointers lead
 * into `last_`, which the next Draw overwrites.
 */
#include "headless/RecordingRenderer.h"

#include <type_traits>

#include "platform/engine/GameObject.h"

namespace corvela::backends {

namespace {

template <class Item>
const Item* FirstOf(const engine::DrawList& list, std::string_view objectName) {
    for (const engine::DrawItem& item : list.items) {
        if (item.object == nullptr || item.object->Name() != objectName) {
            continue;
        }
        // An item with other content does not end the search: FindLabel still finds a label drawn
        // after the same object's sprite.
        if constexpr (std::is_same_v<Item, engine::DrawItem>) {
            return &item;
        } else if (const auto* found = std::get_if<Item>(&item.content)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

const engine::DrawItem* RecordingRenderer::Find(std::string_view objectName) const {
    return FirstOf<engine::DrawItem>(last_, objectName);
}

const engine::SpriteItem* RecordingRenderer::FindSprite(std::string_view objectName) const {
    return FirstOf<engine::SpriteItem>(last_, objectName);
}

const engine::LabelItem* RecordingRenderer::FindLabel(std::string_view objectName) const {
    return FirstOf<engine::LabelItem>(last_, objectName);
}

}  // namespace corvela::backends
