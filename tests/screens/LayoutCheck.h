/*
 * Turns one drawn frame into a list of layout faults for the tests to report. The constructor
 * reduces the draw list to rectangles of visible sprites and texts, and the scene's enabled
 * colliders to rectangles of controls, both centred on the view so that they compare directly with
 * the screen and with each other. The fault pass then judges texts first and controls second,
 * reading those collections without changing them and appending one line per finding. Parent links
 * decide which box a text belongs to and which overlaps are meant, and a Layered mark on an object
 * or above it exempts it from the box and overlap rules.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "platform/engine/DrawList.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Pivot.h"
#include "platform/ui/Collider.h"
#include "platform/ui/Layered.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/TouchRouter.h"

namespace corvela::testing {

// Looks at one drawn frame as a player would: every shown text inside the box it sits on and
// on screen, every control that takes taps wholly on screen and covered by nothing. What is
// checked comes from the draw list and the live colliders, never from a list of names.
class LayoutCheck {
  public:
    // Room a text keeps from the rim of its box and from the screen's edge.
    static constexpr float kTextMargin = 4;
    // Overlaps smaller than this (anti-aliased rims that touch) do not count.
    static constexpr float kOverlapSlack = 1;

    // The engine and the draw list are held by reference and must outlive the check. The
    // collections are a snapshot taken here, so a later frame needs a new object.
    LayoutCheck(engine::Engine& engine, const engine::DrawList& list)
        : engine_(engine), list_(list), view_(engine.CurrentView()) {
        // Zero is the middle of the screen: a view of 400 by 800 gives -200..200 by -400..400.
        screen_ = {-list.viewWidth / 2, -list.viewHeight / 2, list.viewWidth / 2,
                   list.viewHeight / 2};
        CollectDrawn();
        CollectControls();
    }

    // Every fault, one line each: "object 'Path/Name': what is wrong".
    std::vector<std::string> Faults() {
        // Findings are appended to faults_, which is not cleared here, so a second call on the
        // same object would list them twice.
        CheckTexts();
        CheckControls();
        return faults_;
    }

  private:
    // A visible sprite or text, reduced to its bounding rectangle. Texts are judged against other
    // drawings by depth, while controls are judged by order, the index in the draw list.
    struct Drawn {
        const engine::GameObject* object;
        engine::Rect rect;
        int depth;
        std::size_t order;
        bool label;
        bool upright;
    };
    // The checks keep pointers to these elements and compare them by address, so controls_ must
    // not grow once checking has begun.
    struct Control {
        const engine::GameObject* object;
        engine::Rect rect;
    };

    // Negative sides count as zero, so the inverted rectangle of two boxes that do not meet has no
    // area. For 0..10 and 20..30 the intersection runs from 20 to 10, and its width of -10 becomes
    // 0.
    static float Area(const engine::Rect& r) {
        return std::max(0.0f, r.right - r.left) * std::max(0.0f, r.top - r.bottom);
    }
    // The result is inverted when the boxes are apart; pass it to Area before drawing a conclusion
    // from it.
    static engine::Rect Intersection(const engine::Rect& a, const engine::Rect& b) {
        return {std::max(a.left, b.left), std::max(a.bottom, b.bottom), std::min(a.right, b.right),
                std::min(a.top, b.top)};
    }
    // The 0.01 forgives float rounding. With a margin of 4 and an outer left edge at 0, an inner
    // edge at 3.99 still passes and one at 3.9 does not.
    static bool Inside(const engine::Rect& inner, const engine::Rect& outer, float margin) {
        return inner.left >= outer.left + margin - 0.01f &&
               inner.right <= outer.right - margin + 0.01f &&
               inner.bottom >= outer.bottom + margin - 0.01f &&
               inner.top <= outer.top - margin + 0.01f;
    }
    // The arguments are in the opposite order to Inside: the larger box comes first.
    static bool Covers(const engine::Rect& outer, const engine::Rect& inner) {
        return Inside(inner, outer, 0);
    }
    // Edges are rounded to whole units for reading, so a reported box can look as if it fits when
    // it misses by a fraction.
    static std::string Describe(const engine::Rect& r) {
        std::ostringstream out;
        out << "[" << std::lround(r.left) << ".." << std::lround(r.right) << " x "
            << std::lround(r.bottom) << ".." << std::lround(r.top) << "]";
        return out.str();
    }

    // An object counts as within itself, which lets a text find a sprite on its own object as its
    // box.
    static bool IsWithin(const engine::GameObject* object, const engine::GameObject* ancestor) {
        for (; object != nullptr; object = object->Parent()) {
            if (object == ancestor) {
                return true;
            }
        }
        return false;
    }
    // True for the same object and for parent and descendant at any distance, but not for
    // siblings.
    static bool Related(const engine::GameObject* a, const engine::GameObject* b) {
        return IsWithin(a, b) || IsWithin(b, a);
    }
    // The mark is inherited: one Layered component on a panel exempts everything below it.
    static bool MarkedLayered(const engine::GameObject* object) {
        for (; object != nullptr; object = object->Parent()) {
            if (object->GetComponent<ui::Layered>() != nullptr) {
                return true;
            }
        }
        return false;
    }

  public:
    // Builds the path from the object upwards, putting each parent's name in front: "Label"
    // becomes "Button/Label" and then "Menu/Button/Label". A null object gives an empty path.
    static std::string PathOf(const engine::GameObject* object) {
        std::string path;
        for (; object != nullptr; object = object->Parent()) {
            path = path.empty() ? object->Name() : object->Name() + "/" + path;
        }
        return path;
    }

  private:
    void Fault(const engine::GameObject* object, const std::string& what) {
        faults_.push_back("object '" + PathOf(object) + "': " + what);
    }

    void CollectDrawn() {
        for (std::size_t i = 0; i < list_.items.size(); ++i) {
            const engine::DrawItem& item = list_.items[i];
            if (const auto* sprite = std::get_if<engine::SpriteItem>(&item.content)) {
                // A sprite that is practically transparent neither hides a control nor serves as a
                // box.
                if (sprite->color.a <= 0.01f) {
                    continue;
                }
                // Starting from the first corner and growing over the rest gives the upright
                // bounds of a rotated sprite too.
                engine::Rect r{sprite->corners[0].x, sprite->corners[0].y, sprite->corners[0].x,
                               sprite->corners[0].y};
                for (const engine::Vec2& c : sprite->corners) {
                    r.left = std::min(r.left, c.x);
                    r.right = std::max(r.right, c.x);
                    r.bottom = std::min(r.bottom, c.y);
                    r.top = std::max(r.top, c.y);
                }
                drawn_.push_back({item.object, r, item.depth, i, false, sprite->rotation == 0});
            } else if (const auto* label = std::get_if<engine::LabelItem>(&item.content)) {
                // One run with text and some opacity is enough to make the whole label count as
                // drawn.
                bool visible = false;
                for (const auto& line : label->lines) {
                    for (const engine::TextRun& run : line) {
                        visible = visible || (run.color.a > 0.01f && !run.text.empty());
                    }
                }
                if (!visible) {
                    continue;
                }
                const ui::TextSize size = ui::MeasureLabel(*label);
                // The label's position is its pivot point, so the lower left corner lies a
                // fraction of the measured size before it. With a fraction of 0.5, a width of 100
                // and x at 0, left is -50. Rotation is not applied here, which is why the upright
                // flag is kept and rotated texts are left out of the text checks.
                const engine::Vec2 f = engine::PivotFraction(label->pivot);
                const float left = label->position.x - f.x * size.width;
                const float bottom = label->position.y - f.y * size.height;
                drawn_.push_back({item.object,
                                  {left, bottom, left + size.width, bottom + size.height},
                                  item.depth,
                                  i,
                                  true,
                                  label->rotation == 0});
            }
        }
    }

    // Sprites that cover the whole screen are neither boxes for texts nor obstacles over controls;
    // without this, a background would take part in nearly every comparison.
    bool IsBackdrop(const Drawn& d) const { return !d.label && Covers(d.rect, screen_); }

    void CollectControls() {
        engine_.GetWorld().Walk([this](engine::GameObject& object) {
            if (!object.ActiveSelf()) {
                return false;
            }
            const auto* collider = object.GetComponent<ui::Collider>();
            if (collider == nullptr || !collider->Enabled()) {
                return true;
            }
            const std::optional<engine::Rect> box = collider->LocalBox();
            if (!box) {
                return true;
            }
            const engine::Affine2D world = object.WorldMatrix();
            // Starts inside out, so that the first corner replaces all four edges.
            engine::Rect r{1e9f, 1e9f, -1e9f, -1e9f};
            for (const engine::Vec2 corner :
                 {engine::Vec2{box->left, box->bottom}, engine::Vec2{box->right, box->bottom},
                  engine::Vec2{box->left, box->top}, engine::Vec2{box->right, box->top}}) {
                // Collider corners go from local to world space and then lose the view's centre,
                // which brings them into the same coordinates as screen_.
                const engine::Vec2 p = world.Apply(corner) - view_.center;
                r.left = std::min(r.left, p.x);
                r.right = std::max(r.right, p.x);
                r.bottom = std::min(r.bottom, p.y);
                r.top = std::max(r.top, p.y);
            }
            controls_.push_back({&object, r});
            return true;
        });
    }

    // The smallest drawn box that the text sits on: one of its own object's or its parents',
    // or a box beside it under the same parent (a badge), drawn below it.
    const Drawn* BoxOf(const Drawn& text) const {
        const engine::GameObject* parent = text.object->Parent();
        const engine::Vec2 anchor = text.rect.Center();
        const Drawn* best = nullptr;
        for (const Drawn& d : drawn_) {
            // The text's centre must lie on the box, so a text that overhangs a rim still finds
            // its box and can be reported for running out of it.
            if (d.label || IsBackdrop(d) || !d.rect.Contains(anchor) || d.depth > text.depth) {
                continue;
            }
            const bool ancestor = IsWithin(text.object, d.object);
            const bool sibling = parent != nullptr && d.object->Parent() == parent;
            // The smallest candidate wins: a label on a button on a panel is measured against the
            // button. Of two equal areas, the one drawn first stays.
            if ((ancestor || sibling) && (best == nullptr || Area(d.rect) < Area(best->rect))) {
                best = &d;
            }
        }
        return best;
    }

    void CheckTexts() {
        for (const Drawn& d : drawn_) {
            // Wholly off the screen: a pop-up parked below it, not shown.
            if (!d.label || !d.upright || Area(Intersection(d.rect, screen_)) <= 0) {
                continue;
            }
            // A text cut by the screen's edge gets this one fault, and the box and neighbour
            // checks are skipped for it.
            if (!Inside(d.rect, screen_, kTextMargin)) {
                Fault(d.object,
                      "text " + Describe(d.rect) + " runs off the screen " + Describe(screen_));
                continue;
            }
            if (const Drawn* box = MarkedLayered(d.object) ? nullptr : BoxOf(d);
                box != nullptr && !Inside(d.rect, box->rect, kTextMargin)) {
                Fault(d.object, "text " + Describe(d.rect) + " runs out of its box '" +
                                    PathOf(box->object) + "' " + Describe(box->rect));
            }
            // Nor into a picture beside it on its box (the camera beside the free hint's
            // words); what a pop-up lays over it is the pop-up's.
            for (const Drawn& other : drawn_) {
                // What remains is a sprite of a different object under the same parent, at the
                // text's depth or below, which is not the box the text sits on. Top-level objects
                // have no parent and so are never neighbours here.
                if (other.label || other.depth > d.depth || IsBackdrop(other) ||
                    other.object->Parent() == nullptr ||
                    other.object->Parent() != d.object->Parent() || other.object == d.object ||
                    MarkedLayered(other.object) || MarkedLayered(d.object) ||
                    (BoxOf(d) != nullptr && BoxOf(d)->object == other.object)) {
                    continue;
                }
                // The slack is an area, not a distance: an overlap 0.02 wide and 40 high is 0.8
                // and passes.
                if (Area(Intersection(d.rect, other.rect)) > kOverlapSlack) {
                    Fault(d.object, "text " + Describe(d.rect) + " runs under '" +
                                        PathOf(other.object) + "' " + Describe(other.rect));
                }
            }
        }
    }

    // Whether anything of the control's own is drawn on screen: a control drawn nowhere
    // (parked below the screen) cannot be touched.
    bool Shown(const Control& c) const {
        return std::any_of(drawn_.begin(), drawn_.end(), [&](const Drawn& d) {
            return IsWithin(d.object, c.object) && Area(Intersection(d.rect, screen_)) > 0;
        });
    }

    void CheckControls() {
        ui::TouchRouter router(engine_.GetWorld());
        // Controls that are topmost at their own centre. The list is completed before the overlap
        // checks begin, because those compare its members with one another.
        std::vector<const Control*> live;
        for (const Control& c : controls_) {
            if (Covers(c.rect, screen_)) {
                continue;  // a fog: it takes the taps around a pop-up
            }
            // As tall or as wide as the screen, yet not covering it: a fog cut short.
            if ((c.rect.bottom <= screen_.bottom && c.rect.top >= screen_.top) ||
                (c.rect.left <= screen_.left && c.rect.right >= screen_.right)) {
                Fault(c.object, "a fog " + Describe(c.rect) + " that stops short of the screen " +
                                    Describe(screen_));
                continue;
            }
            const bool onScreen = Area(Intersection(c.rect, screen_)) > 0;
            if (!onScreen) {
                continue;
            }
            // An enabled collider on the screen with no visible drawing of its own or its children
            // would react to taps the player cannot explain.
            if (!Shown(c)) {
                Fault(c.object, "takes taps at " + Describe(c.rect) + " but shows nothing");
                continue;
            }
            // No continue follows: a control cut by the edge is still checked for overlaps.
            if (!Inside(c.rect, screen_, 0)) {
                Fault(c.object, "control " + Describe(c.rect) + " is cut by the screen's edge " +
                                    Describe(screen_));
            }
            // The router works in world space, so the centre taken off in CollectControls is added
            // back. A control lying under a pop-up's fog is not topmost and drops out, so the
            // screen behind a pop-up is not reported as covered.
            const ui::Collider* top = router.TopmostAt(c.rect.Center() + view_.center);
            if (top != nullptr && &top->Object() == c.object) {
                live.push_back(&c);
            }
        }
        for (const Control* c : live) {
            if (MarkedLayered(c->object)) {
                continue;
            }
            for (const Control* other : live) {
                // Both pointers lead into controls_, so comparing addresses visits each pair once:
                // A reports B, and B skips A.
                if (other <= c || Related(c->object, other->object) ||
                    MarkedLayered(other->object)) {
                    continue;
                }
                if (Area(Intersection(c->rect, other->rect)) > kOverlapSlack) {
                    Fault(c->object, "overlaps the control '" + PathOf(other->object) + "'");
                }
            }
            // Finds the first thing drawn by the control's own object, children not included. Its
            // place in the draw order is the level from which other drawings count as lying above.
            const auto own = std::find_if(drawn_.begin(), drawn_.end(),
                                          [&](const Drawn& d) { return d.object == c->object; });
            for (const Drawn& d : drawn_) {
                if (IsBackdrop(d) || Related(d.object, c->object) || MarkedLayered(d.object)) {
                    continue;
                }
                // A text laid on the control from beside it (a badge's number) is its own.
                if (const Drawn* box = d.label ? BoxOf(d) : nullptr;
                    box != nullptr && box->object == c->object) {
                    continue;
                }
                // A control whose own object draws nothing has no level to compare with, so any
                // unrelated drawing over it counts as above.
                const bool above = own == drawn_.end() || d.order > own->order;
                if (above && Area(Intersection(d.rect, c->rect)) > kOverlapSlack) {
                    Fault(c->object,
                          "takes taps under '" + PathOf(d.object) + "' " + Describe(d.rect));
                }
            }
        }
    }

    engine::Engine& engine_;
    const engine::DrawList& list_;
    engine::View view_;
    engine::Rect screen_;
    std::vector<Drawn> drawn_;
    std::vector<Control> controls_;
    std::vector<std::string> faults_;
};

}  // namespace corvela::testing
