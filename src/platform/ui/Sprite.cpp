/*
 * Turns a named image and the widget's rectangle into a draw item, and can take the widget's size
 * from the sprite catalog. The item carries the placement twice, as four transformed corners and
 * as centre, size, rotation and mirroring.
 */
#include "platform/ui/Sprite.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/ui/BoxShape.h"

namespace corvela::ui {

void Sprite::MakePixelPerfect() {
    engine::Engine& engine = GetEngine();
    if (std::optional<engine::Vec2> size = engine.Sprites().SizeOf(spriteName_)) {
        SetWidth(size->x);
        SetHeight(size->y);
    } else {
        // A missing image is logged and the old width and height are kept.
        engine.GetLog().Write("sprite '" + spriteName_ + "' of '" + Object().Name() +
                              "' is not in the sprite catalog; its size stays");
    }
}

void Sprite::AppendDrawItem(const engine::Affine2D& toView, float alpha,
                            std::vector<engine::DrawItem>& out) const {
    if (spriteName_.empty()) {
        return;
    }
    const engine::Rect rect = LocalRect();
    engine::SpriteItem item;
    item.sprite = spriteName_;
    // Corner order is left top, right top, right bottom, left bottom.
    item.corners = {toView.Apply({rect.left, rect.top}), toView.Apply({rect.right, rect.top}),
                    toView.Apply({rect.right, rect.bottom}),
                    toView.Apply({rect.left, rect.bottom})};
    const BoxShape shape = BoxShapeOf(toView);
    item.center = toView.Apply(rect.Center());
    // Sizes stay positive: width 100 under a horizontal scale of -2 gives 200, with `mirrored`
    // set.
    item.size = {Width() * shape.scaleX, Height() * shape.scaleY};
    item.rotation = shape.rotation;
    item.mirrored = shape.mirrored;
    item.color = GetColor();
    // Fades the item's copy; the widget keeps its own colour.
    item.color.a *= alpha;
    out.push_back({std::move(item), Depth(), &Object()});
}

void Sprite::Register(engine::ComponentRegistry& registry) {
    auto type = registry.Add<Sprite>("Sprite");
    DescribeWidget(type);
    type.SpriteMember("sprite", &Sprite::spriteName_);
}

}  // namespace corvela::ui
