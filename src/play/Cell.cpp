/*
 * Paints one cell of the board from its own values and from a CellLook. Start and UpdateState set
 * the label, the end mark and the bridge from Value, IsEnd, Opened and InputCount; Show lays a
 * look over the cell: link segments, deck pieces and the disc, whose colours also decide the ink
 * of label and mark. Path colours come from the shared Game instance, which must be set before
 * they are asked for.
 */
#include "play/Cell.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "play/Game.h"
#include "play/Half.h"

namespace corvela {

namespace {

constexpr engine::Color kTransparent{0, 0, 0, 0};

void SetShown(engine::Component* part, bool shown) {
    // The scene binds every part of a cell before the cell is shown; the analyzer cannot see it.
    // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage)
    part->Object().SetActive(shown);
}

// Undoes the sRGB curve so that the channels can be summed as light: 0.5 gives about 0.214.
double Linear(float channel) {
    const double c = channel;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// White or near-black, whichever contrasts more with `background`.
engine::Color InkOn(const engine::Color& background) {
    constexpr engine::Color kDark{0x11 / 255.0f, 0x14 / 255.0f, 0x1B / 255.0f, 1};
    constexpr double kDarkLuminance = 0.0068;
    const double luminance = 0.2126 * Linear(background.r) + 0.7152 * Linear(background.g) +
                             0.0722 * Linear(background.b);
    // Contrast is (lighter + 0.05) / (darker + 0.05). The two inks tie near luminance 0.194; a mid
    // grey of 0.214 gives 3.98 for white and 4.65 for dark, so dark wins.
    const double onWhite = 1.05 / (luminance + 0.05);
    const double onDark = (luminance + 0.05) / (kDarkLuminance + 0.05);
    return onDark > onWhite ? kDark : engine::Color{};
}

const Game& Screen() {
    return *Game::instance;
}

}  // namespace

// No separator is written, so CooPoint reads the text back only when both coordinates are 0..9:
// (3, 7) becomes "37".
std::string CooEntry(const Point& p) {
    return std::to_string(p.X) + std::to_string(p.Y);
}

// The entry must hold at least two characters, both digits; any after them are ignored.
Point CooPoint(std::string_view entry) {
    return Point(entry[0] - '0', entry[1] - '0');
}

void Cell::Start() {
    UpdateState();
    // This switches the sprite, while ShowDisc switches its object, so an empty cell's circle
    // stays undrawn even with its object active.
    circle->SetEnabled(Value != 0);
}

void Cell::UpdateState() {
    if (Value == 0) {
        Lbl->SetText(" ");
    } else if (!IsEnd) {
        Lbl->SetText(std::to_string(Value));
    } else if (Opened) {
        Lbl->SetText(std::to_string(Value) + "\u0445");
    } else {
        // An unopened end with InputCount 1 takes Value 2 and shows no count; with 3 it keeps its
        // Value and shows 3.
        if (InputCount == 1) {
            Value = 2;
            Lbl->SetText("");
        } else {
            Lbl->SetText(std::to_string(InputCount));
        }
        Lbl->SetFontSize(kEndpointCountFontSize);
        Lbl->Object().SetLocalPosition({55, 55, 0});
        xSprite->SetEnabled(true);
    }
    if (IsBridge) {
        Bridge->SetActive(true);
        Bridge->SetLocalRotation(static_cast<float>(-Angle));
    }
    // Tested after the branches above, which may have turned a Value of 1 into 2; such a cell's
    // own sprite is not recoloured here.
    if (Value == 1) {
        if (auto* own = Object().GetComponent<ui::Sprite>()) {
            own->SetColor(Screen().PathColor(1));
        }
    }
}

void Cell::Show(const CellLook& look) {
    const Game& screen = Screen();
    // The order must match the values of Side, which index both this array and look.links.
    ui::Sprite* const segments[] = {up, down, left, right};
    for (const Side side : kSides) {
        ui::Sprite* segment = segments[static_cast<std::size_t>(side)];
        const std::int32_t number = look.links[static_cast<std::size_t>(side)];
        SetShown(segment, number != 0);
        if (number != 0) {
            segment->SetColor(screen.PathColor(number));
        }
    }
    for (ui::Sprite* corner : {ur, ul, dr, dl}) {
        SetShown(corner, false);
    }
    ShowDeck(look);
    ShowDisc(look);
}

void Cell::ShowDeck(const CellLook& look) {
    // A path along the bridge lies over the blank deck, the piece it went off by over the one
    // it came on by.
    ui::Sprite* const pieces[] = {left_small, right_small, left_big, right_big};
    const Game& screen = Screen();
    // Pieces pair with look.deck by position. Each case sets both colour and depth, so a piece
    // keeps neither from an earlier look.
    for (std::size_t i = 0; i < std::size(pieces); ++i) {
        ui::Sprite* piece = pieces[i];
        switch (look.deck[i]) {
            case CellLook::Piece::Blank:
                piece->SetColor(screen.bgColor);
                piece->SetDepth(kDeckDepth);
                break;
            case CellLook::Piece::Clear:
                piece->SetColor(kTransparent);
                piece->SetDepth(kDeckDepth);
                break;
            case CellLook::Piece::Entry:
                piece->SetColor(screen.PathColor(look.deckNumber));
                piece->SetDepth(Game::bridgeDepth);
                break;
            case CellLook::Piece::Exit:
                piece->SetColor(screen.PathColor(look.deckNumber));
                piece->SetDepth(Game::bridgeDepth + 1);
                break;
        }
    }
}

void Cell::ShowDisc(const CellLook& look) {
    using Disc = CellLook::Disc;
    if (look.disc == Disc::None) {
        return;  // empty and bridge cells draw no disc
    }
    const Game& screen = Screen();
    Half* const splits[] = {half1, half2, half3};
    // Null stands for the plain circle, which takes its one colour from sectors[0]; Thirds, for
    // example, picks half2 and three colours.
    Half* shown = nullptr;
    std::size_t parts = 1;
    switch (look.disc) {
        case Disc::None:
        case Disc::Idle:
        case Disc::Circle:
            break;
        case Disc::Halves:
            shown = half1;
            parts = 2;
            break;
        case Disc::Thirds:
            shown = half2;
            parts = 3;
            break;
        case Disc::Quarters:
            shown = half3;
            parts = 4;
            break;
    }
    // Of the circle and the three splits, exactly one ends up shown.
    SetShown(circle, shown == nullptr);
    for (Half* split : splits) {
        SetShown(split, split == shown);
    }
    std::vector<engine::Color> colours;
    for (std::size_t i = 0; i < parts; ++i) {
        colours.push_back(screen.PathColor(look.sectors[i]));
    }
    if (shown == nullptr) {
        SetCircleSprite(look.disc == Disc::Idle ? "dot" : "dot_white");
        circle->SetColor(colours.front());
    } else {
        ui::Sprite* const sectors[] = {shown->p1, shown->p2, shown->p3, shown->p4};
        // Only the first `parts` pointers are used, so p3 and p4 play no role in halves.
        for (std::size_t i = 0; i < parts; ++i) {
            sectors[i]->SetColor(colours[i]);
        }
        // Quarters keep their rotation, and only halves are flipped, by scaling x.
        if (shown != half3) {
            shown->Object().SetLocalRotation(look.turn);
        }
        if (shown == half1) {
            shown->Object().SetLocalScale({look.flip, 1, 0});
        }
    }
    // The mark and the count sit across the sectors: they read on their mean colour.
    engine::Color mean{0, 0, 0, 1};
    // Red (1, 0, 0) beside white (1, 1, 1) averages to (1, 0.5, 0.5), luminance about 0.38, which
    // takes dark ink. `parts` is at least 1, so the list is not empty and the division holds.
    for (const engine::Color& colour : colours) {
        mean.r += colour.r / static_cast<float>(colours.size());
        mean.g += colour.g / static_cast<float>(colours.size());
        mean.b += colour.b / static_cast<float>(colours.size());
    }
    SetInk(InkOn(mean));
}

void Cell::SetInk(const engine::Color& ink) {
    Lbl->SetColor(ink);
    xSprite->SetColor(ink);
}

void Cell::SetCircleSprite(std::string_view sprite) {
    circle->SetSpriteName(std::string(sprite));
    circle->MakePixelPerfect();
}

// The quoted names are what scene data binds by, so renaming one here means renaming it in the
// scenes too.
void Cell::Register(engine::ComponentRegistry& registry) {
    registry.Add<Cell>("Cell")
        .RequiredMember("Lbl", &Cell::Lbl)
        .RequiredMember("circle", &Cell::circle)
        .RequiredMember("xSprite", &Cell::xSprite)
        .RequiredMember("right", &Cell::right)
        .RequiredMember("left", &Cell::left)
        .RequiredMember("up", &Cell::up)
        .RequiredMember("down", &Cell::down)
        .RequiredMember("ur", &Cell::ur)
        .RequiredMember("ul", &Cell::ul)
        .RequiredMember("dr", &Cell::dr)
        .RequiredMember("dl", &Cell::dl)
        .RequiredMember("left_small", &Cell::left_small)
        .RequiredMember("right_small", &Cell::right_small)
        .RequiredMember("left_big", &Cell::left_big)
        .RequiredMember("right_big", &Cell::right_big)
        .RequiredMember("Bridge", &Cell::Bridge)
        .RequiredMember("half1", &Cell::half1)
        .RequiredMember("half2", &Cell::half2)
        .RequiredMember("half3", &Cell::half3);
    registry.Handler("Cell.OnPress", &Cell::OnPress);
    registry.Handler("Cell.OnDragOver", &Cell::OnDragOver);
}

}  // namespace corvela
