#pragma once

#include <array>
#include <string>
#include <variant>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Pivot.h"
#include "platform/engine/Vec.h"

namespace corvela::engine {

class GameObject;

// Coordinates below are in virtual units relative to the view: origin at the screen's centre,
// y up. A renderer turns them into pixels with the list's view size.

struct SpriteItem {
    std::string sprite;
    // The image's top-left, top-right, bottom-right and bottom-left corners after every
    // parent's position, rotation and scale: exact, mirroring and shear included.
    std::array<Vec2, 4> corners;
    // The same as a rotated box, for renderers that draw boxes; exact without shear.
    Vec2 center;
    Vec2 size;
    float rotation = 0;     // degrees, counter-clockwise
    bool mirrored = false;  // flipped left to right before the rotation
    Color color;            // alpha includes every panel above

    friend bool operator==(const SpriteItem&, const SpriteItem&) = default;
};

struct TextRun {
    std::string text;
    Color color;

    friend bool operator==(const TextRun&, const TextRun&) = default;
};

struct LabelItem {
    std::vector<std::vector<TextRun>> lines;
    float fontSize = 0;           // after the world scale
    float lineHeight = 0;         // baseline to baseline
    Pivot pivot = Pivot::Center;  // the point of the text block that sits at `position`
    Vec2 position;
    float rotation = 0;

    friend bool operator==(const LabelItem&, const LabelItem&) = default;
};

struct DrawItem {
    std::variant<SpriteItem, LabelItem> content;
    int depth = 0;
    // Which object drew it, for tests and diagnostics; valid only during its frame.
    const GameObject* object = nullptr;

    // The same picture, whoever drew it.
    friend bool operator==(const DrawItem& a, const DrawItem& b) {
        return a.depth == b.depth && a.content == b.content;
    }
};

// One frame, back to front.
struct DrawList {
    float viewWidth = 0;
    float viewHeight = 0;
    std::vector<DrawItem> items;

    friend bool operator==(const DrawList&, const DrawList&) = default;
};

}  // namespace corvela::engine
