/*
 * Turns a label's text into a draw item: markup is parsed into coloured lines, and the transform
 * supplies position, rotation and font scale. The parsed lines are kept between draws in mutable
 * members, which the const draw method updates.
 */
#include "platform/ui/Label.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/BoxShape.h"
#include "platform/ui/Markup.h"

namespace corvela::ui {

void Label::AppendDrawItem(const engine::Affine2D& toView, float alpha,
                           std::vector<engine::DrawItem>& out) const {
    if (text_.empty()) {
        return;
    }
    engine::Color base = GetColor();
    base.a *= alpha;
    const BoxShape shape = BoxShapeOf(toView);
    engine::LabelItem item;
    // Text and faded colour together are the cache key, so a label whose alpha changes is parsed
    // again. Font size is not in the key because it is applied to the item below.
    if (parsedLines_.empty() || parsedText_ != text_ || !(parsedColor_ == base)) {
        parsedLines_ = SplitLines(ParseMarkup(text_, base));
        parsedText_ = text_;
        parsedColor_ = base;
    }
    item.lines = parsedLines_;
    // Only the vertical scale sizes the text.
    item.fontSize = fontSize_ * shape.scaleY;
    item.lineHeight = item.fontSize * lineSpacing_;
    item.pivot = GetPivot();
    item.position = toView.Apply({0, 0});
    item.rotation = shape.rotation;
    out.push_back({std::move(item), Depth(), &Object()});
}

void Label::Register(engine::ComponentRegistry& registry) {
    auto type = registry.Add<Label>("Label");
    DescribeWidget(type);
    type.Member("text", &Label::text_)
        .Member("fontSize", &Label::fontSize_)
        .Member("lineSpacing", &Label::lineSpacing_)
        .Member("fitWidth", &Label::fitWidth_)
        .Member("fitHeight", &Label::fitHeight_);
}

}  // namespace corvela::ui
