/*
 * Walks the object tree from its roots, gathers the draw items of enabled widgets, and sorts them
 * into one list. Matrix and alpha are passed down by value, so siblings do not affect each other.
 * Sorting needs the collector's two vectors to stay the same length.
 */
#include "platform/ui/DrawListBuilder.h"

#include <algorithm>
#include <numeric>

#include "platform/engine/World.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"

namespace corvela::ui {

namespace {

struct Collector {
    std::vector<engine::DrawItem> items;
    // Runs parallel to items: serials[i] belongs to items[i].
    std::vector<std::uint64_t> serials;  // of the widget that made each item

    void Visit(const engine::GameObject& object, const engine::Affine2D& parentToView,
               float parentAlpha) {
        if (object.IsDestroyed() || !object.ActiveSelf()) {
            return;
        }
        const engine::Affine2D toView = parentToView * object.LocalMatrix();
        // Kinds, not casts: this runs for every object in every frame.
        float alpha = parentAlpha;
        const auto& components = object.Components();
        for (const auto& component : components) {
            if ((component->Kinds() & kPanelKind) != 0) {
                if (component->Enabled()) {
                    alpha *= static_cast<const Panel&>(*component).Alpha();
                }
                // Stops even when that panel is disabled, so a second panel on the same object has
                // no effect.
                break;  // the first panel only
            }
        }
        for (const auto& component : components) {
            if ((component->Kinds() & kDrawnKind) != 0 && component->Enabled()) {
                const auto& widget = static_cast<const Widget&>(*component);
                widget.AppendDrawItem(toView, alpha, items);
                // Gives the widget's serial to whatever it just appended, so the vectors stay
                // aligned whether that was no item, one or several.
                serials.resize(items.size(), widget.Serial());
            }
        }
        for (const auto& child : object.Children()) {
            Visit(*child, toView, alpha);
        }
    }
};

}  // namespace

engine::DrawList BuildDrawList(const engine::World& world, const engine::View& view) {
    Collector collector;
    // Shifts the world so that the view's centre becomes the origin.
    const auto toView = engine::Affine2D::FromTrs({-view.center.x, -view.center.y}, 0, {1, 1});
    for (const auto& root : world.Roots()) {
        collector.Visit(*root, toView, 1);
    }
    std::vector<std::size_t> order(collector.items.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Sorts indices, not items, so both vectors can be looked up by the same number. The serial
    // settles equal depths, which std::sort alone would leave in no particular order.
    std::sort(order.begin(), order.end(), [&collector](std::size_t a, std::size_t b) {
        return std::pair(collector.items[a].depth, collector.serials[a]) <
               std::pair(collector.items[b].depth, collector.serials[b]);
    });
    engine::DrawList list{view.Width(), view.Height(), {}};
    list.items.reserve(order.size());
    for (std::size_t index : order) {
        // Each index occurs once in `order`, so no item is moved from twice.
        list.items.push_back(std::move(collector.items[index]));
    }
    return list;
}

}  // namespace corvela::ui
