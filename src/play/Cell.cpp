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

// Where a neighbour lies as seen from a cell.
enum class Side { None, Above, Below, Left, Right };

Side SideOf(const Point& cell, const Point& neighbour) {
    if (neighbour.Y == cell.Y && neighbour.X == cell.X - 1) {
        return Side::Above;
    }
    if (neighbour.Y == cell.Y && neighbour.X == cell.X + 1) {
        return Side::Below;
    }
    if (neighbour.X == cell.X && neighbour.Y == cell.Y - 1) {
        return Side::Left;
    }
    if (neighbour.X == cell.X && neighbour.Y == cell.Y + 1) {
        return Side::Right;
    }
    return Side::None;
}

bool IsShown(const engine::Component* part) {
    return part->Object().ActiveSelf();
}

void SetShown(engine::Component* part, bool shown) {
    part->Object().SetActive(shown);
}

// Marks an overlay piece as the newest of the level, so it is drawn over every earlier one.
void MarkPiece(ui::Sprite* piece, const engine::Color& color) {
    piece->SetDepth(Game::bridgeDepth);
    ++Game::bridgeDepth;
    piece->SetColor(color);
}

void ClearPiece(ui::Sprite* piece) {
    piece->SetColor(kTransparent);
}

// The finished paths that end at `here`, in the order of Paths; the path being drawn is
// added when they are one short of `wanted`.
std::vector<const Path*> PathsEndingAt(const Point& here, std::size_t wanted) {
    std::vector<const Path*> paths;
    for (const auto& path : Game::Paths) {
        if (!path->midPoints.empty() && path->midPoints.back() == here) {
            paths.push_back(path.get());
        }
    }
    if (Game::cPath && paths.size() + 1 == wanted) {
        paths.insert(paths.end(), Game::cPath.get());
    }
    return paths;
}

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
    const double onWhite = 1.05 / (luminance + 0.05);
    const double onDark = (luminance + 0.05) / (kDarkLuminance + 0.05);
    return onDark > onWhite ? kDark : engine::Color{};
}

const Game& Screen() {
    return *Game::instance;
}

}  // namespace

std::string CooEntry(const Point& p) {
    return std::to_string(p.X) + std::to_string(p.Y);
}

Point CooPoint(std::string_view entry) {
    return Point(entry[0] - '0', entry[1] - '0');
}

void Cell::Start() {
    UpdateState();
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
    if (Value == 1) {
        if (auto* own = Object().GetComponent<ui::Sprite>()) {
            own->SetColor(Screen().PathColor(1));
        }
    }
}

void Cell::HideLines() {
    for (ui::Sprite* part : {right, left, up, down, ur, ul, dr, dl}) {
        SetShown(part, false);
    }
    for (ui::Sprite* piece : {left_small, left_big, right_small, right_big}) {
        piece->SetColor(Screen().bgColor);
    }
}

void Cell::ShowLine() {
    if (Game::trail.Empty() || Game::trail.number == 0) {
        return;
    }
    ShowLineFrom(Game::CellAt(Game::trail.points.back()), Game::trail.number);
}

void Cell::ShowLineFrom(Cell& previous, std::int32_t number) {
    const engine::Color& color = Screen().PathColor(number);
    // The segments take the path's colour, but for a link a path on the board already draws
    // from there: on a bridge, the one of the path crossing it the other way.
    const Point from = previous.Location();
    const std::pair<ui::Sprite*, Point> segments[] = {{previous.right, {from.X, from.Y + 1}},
                                                      {previous.left, {from.X, from.Y - 1}},
                                                      {previous.down, {from.X + 1, from.Y}},
                                                      {previous.up, {from.X - 1, from.Y}}};
    for (const auto& [segment, towards] : segments) {
        if (towards == Location() || !Game::board.Links(from, towards)) {
            segment->SetColor(color);
        }
    }
    const bool previousBridge = previous.IsBridge;
    if (X == previous.X && Y > previous.Y) {
        SetShown(previous.right, true);
        if (previousBridge && previous.Angle == 0) {
            MarkPiece(previous.right_small, color);
            ClearPiece(previous.right_big);
        }
        if (IsBridge && Angle == 0) {
            MarkPiece(left_big, color);
            ClearPiece(left_small);
        }
    } else if (X == previous.X && Y < previous.Y) {
        SetShown(previous.left, true);
        if (previousBridge && previous.Angle == 0) {
            MarkPiece(previous.left_small, color);
            ClearPiece(previous.left_big);
        }
        if (IsBridge && Angle == 0) {
            MarkPiece(right_big, color);
            ClearPiece(right_small);
        }
    } else if (Y == previous.Y && X > previous.X) {
        SetShown(previous.down, true);
        if (previousBridge && previous.Angle == 90) {
            MarkPiece(previous.right_small, color);
            ClearPiece(previous.right_big);
        }
        if (IsBridge && Angle == 90) {
            MarkPiece(left_big, color);
            ClearPiece(left_small);
        }
    } else if (Y == previous.Y && X < previous.X) {
        SetShown(previous.up, true);
        if (previousBridge && previous.Angle == 90) {
            MarkPiece(previous.left_small, color);
            ClearPiece(previous.left_big);
        }
        if (IsBridge && Angle == 90) {
            MarkPiece(right_big, color);
            ClearPiece(right_small);
        }
    }
}

void Cell::UpdateParts(std::int32_t inpUsed) {
    const Point here = Location();
    const std::vector<const Path*> ending = PathsEndingAt(here, 0);
    const auto withDrawn = [here](std::size_t wanted) { return PathsEndingAt(here, wanted); };
    const auto showOnly = [this](engine::Component* shown) {
        for (engine::Component* part :
             std::initializer_list<engine::Component*>{circle, half1, half2, half3}) {
            SetShown(part, part == shown);
        }
    };
    const Game& screen = Screen();

    switch (inpUsed) {
        case 0:
            showOnly(circle);
            break;
        case 1:
            if (InputCount >= 2) {
                showOnly(half1);
                const Path* first = ending.empty() ? Game::cPath.get() : ending.front();
                if (first != nullptr) {
                    const engine::Color& color = screen.PathColor(first->StartValue);
                    half1->p1->SetColor(color);
                    half1->p2->SetColor(color);
                }
            } else {
                showOnly(circle);
                if (!ending.empty()) {
                    TintCircle(screen.PathColor(ending.front()->StartValue));
                }
            }
            break;
        case 2: {
            showOnly(half1);
            const std::vector<const Path*> paths = withDrawn(2);
            if (paths.size() < 2) {
                break;
            }
            const Path& a = *paths[0];
            const Path& b = *paths[1];
            half1->p1->SetColor(screen.PathColor(a.StartValue));
            half1->p2->SetColor(screen.PathColor(b.StartValue));
            const Side sa = SideOf(here, a.PreEndPoint());
            const Side sb = SideOf(here, b.PreEndPoint());
            const auto either = [sa, sb](Side one, Side other) {
                return (sa == one && sb == other) || (sa == other && sb == one);
            };
            float rotation = 0;
            float s = 1;
            if (either(Side::Left, Side::Right)) {
                rotation = 0;
                s = sa == Side::Left ? 1.0f : -1.0f;
            } else if (either(Side::Above, Side::Below)) {
                rotation = 90;
                s = sa == Side::Below ? 1.0f : -1.0f;
            } else if (either(Side::Below, Side::Right)) {
                rotation = 45;
                s = sa == Side::Below ? 1.0f : -1.0f;
            } else if (either(Side::Above, Side::Left)) {
                rotation = 45;
                s = sa == Side::Left ? 1.0f : -1.0f;
            } else if (either(Side::Above, Side::Right)) {
                rotation = -45;
                s = sa == Side::Above ? 1.0f : -1.0f;
            } else if (either(Side::Below, Side::Left)) {
                rotation = -45;
                s = sa == Side::Left ? 1.0f : -1.0f;
            } else {
                break;  // sides that fit no split: the disc keeps its turn
            }
            half1->Object().SetLocalRotation(rotation);
            half1->Object().SetLocalScale({s, 1, 0});
            break;
        }
        case 3: {
            showOnly(half2);
            const std::vector<const Path*> paths = withDrawn(3);
            const auto noneFrom = [&paths, here](Side side) {
                return std::none_of(paths.begin(), paths.end(), [&](const Path* p) {
                    return SideOf(here, p->PreEndPoint()) == side;
                });
            };
            const auto turn = [&](std::int32_t angle) {
                for (std::size_t i = 0; i < paths.size() && i < 3; ++i) {
                    ColorPart(*paths[i], angle);
                }
                half2->Object().SetLocalRotation(static_cast<float>(angle));
            };
            if (noneFrom(Side::Below)) {
                turn(180);
            }
            if (noneFrom(Side::Above)) {
                turn(0);
            }
            if (noneFrom(Side::Left)) {
                turn(90);
            }
            if (noneFrom(Side::Right)) {
                turn(270);
            }
            break;
        }
        case 4: {
            showOnly(half3);
            const std::vector<const Path*> paths = withDrawn(4);
            for (std::size_t i = 0; i < paths.size() && i < 4; ++i) {
                ColorPart4(*paths[i]);
            }
            break;
        }
        default:
            return;  // nothing changes
    }
    InkForDisc();
}

void Cell::InkForDisc() {
    std::vector<const ui::Sprite*> shown;
    if (IsShown(circle)) {
        shown = {circle};
    } else if (IsShown(half1)) {
        shown = {half1->p1, half1->p2};
    } else if (IsShown(half2)) {
        shown = {half2->p1, half2->p2, half2->p3};
    } else if (IsShown(half3)) {
        shown = {half3->p1, half3->p2, half3->p3, half3->p4};
    }
    // The mark and the count sit across the sectors: they read on their mean colour.
    engine::Color mean{0, 0, 0, 1};
    for (const ui::Sprite* part : shown) {
        mean.r += part->GetColor().r / static_cast<float>(shown.size());
        mean.g += part->GetColor().g / static_cast<float>(shown.size());
        mean.b += part->GetColor().b / static_cast<float>(shown.size());
    }
    if (!shown.empty()) {
        SetInk(InkOn(mean));
    }
}

void Cell::SetInk(const engine::Color& ink) {
    Lbl->SetColor(ink);
    xSprite->SetColor(ink);
}

void Cell::ColorPart(const Path& pth, std::int32_t angle) {
    ui::Sprite* sector = nullptr;
    const Side side = SideOf(Location(), pth.PreEndPoint());
    switch (angle) {
        case 0:
            sector = side == Side::Left    ? half2->p2
                     : side == Side::Right ? half2->p1
                     : side == Side::Below ? half2->p3
                                           : nullptr;
            break;
        case 90:
            sector = side == Side::Right   ? half2->p3
                     : side == Side::Above ? half2->p1
                     : side == Side::Below ? half2->p2
                                           : nullptr;
            break;
        case 180:
            sector = side == Side::Left    ? half2->p1
                     : side == Side::Right ? half2->p2
                     : side == Side::Above ? half2->p3
                                           : nullptr;
            break;
        case 270:
            sector = side == Side::Left    ? half2->p3
                     : side == Side::Above ? half2->p2
                     : side == Side::Below ? half2->p1
                                           : nullptr;
            break;
        default:
            break;
    }
    if (sector != nullptr) {
        sector->SetColor(Screen().PathColor(pth.StartValue));
    }
}

void Cell::ColorPart4(const Path& pth) {
    ui::Sprite* sector = nullptr;
    switch (SideOf(Location(), pth.PreEndPoint())) {
        case Side::Above:
            sector = half3->p1;
            break;
        case Side::Right:
            sector = half3->p2;
            break;
        case Side::Below:
            sector = half3->p3;
            break;
        case Side::Left:
            sector = half3->p4;
            break;
        case Side::None:
            break;
    }
    if (sector != nullptr) {
        sector->SetColor(Screen().PathColor(pth.StartValue));
    }
}

void Cell::SetCircleSprite(std::string_view sprite) {
    circle->SetSpriteName(std::string(sprite));
    circle->MakePixelPerfect();
}

void Cell::SetIdleLook() {
    SetCircleSprite("dot");
    TintCircle(Screen().PathColor(0));
}

void Cell::SetPathLook(std::int32_t colorIndex) {
    SetCircleSprite("dot_white");
    TintCircle(Screen().PathColor(colorIndex));
}

void Cell::TintCircle(const engine::Color& color) {
    circle->SetColor(color);
    SetInk(InkOn(color));
}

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
