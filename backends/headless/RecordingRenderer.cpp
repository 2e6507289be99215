#include "headless/RecordingRenderer.h"

#include <type_traits>

#include "platform/engine/GameObject.h"

namespace corvela::backends {

namespace {

template <class Item>
const Item* FirstOf(const ui::DrawList& list, std::string_view objectName) {
    for (const ui::DrawItem& item : list.items) {
        if (item.object == nullptr || item.object->Name() != objectName) {
            continue;
        }
        if constexpr (std::is_same_v<Item, ui::DrawItem>) {
            return &item;
        } else if (const auto* found = std::get_if<Item>(&item.content)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

const ui::DrawItem* RecordingRenderer::Find(std::string_view objectName) const {
    return FirstOf<ui::DrawItem>(last_, objectName);
}

const ui::SpriteItem* RecordingRenderer::FindSprite(std::string_view objectName) const {
    return FirstOf<ui::SpriteItem>(last_, objectName);
}

const ui::LabelItem* RecordingRenderer::FindLabel(std::string_view objectName) const {
    return FirstOf<ui::LabelItem>(last_, objectName);
}

}  // namespace corvela::backends
