#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "model/CellLook.h"
#include "model/CellModel.h"
#include "model/Path.h"
#include "model/Point.h"
#include "platform/engine/Color.h"
#include "platform/engine/Component.h"

namespace corvela::engine {
class ComponentRegistry;
class GameObject;
}  // namespace corvela::engine

namespace corvela::ui {
class Label;
class Sprite;
}  // namespace corvela::ui

namespace corvela {

class Half;

// One square of the field: the puzzle's fields of the cell, its looks (found by name in the
// cell template) and its touch handling.
class Cell : public engine::Component, public CellModel {
  public:
    ui::Label* Lbl = nullptr;
    ui::Sprite* circle = nullptr;
    ui::Sprite* xSprite = nullptr;
    ui::Sprite* right = nullptr;
    ui::Sprite* left = nullptr;
    ui::Sprite* up = nullptr;
    ui::Sprite* down = nullptr;
    ui::Sprite* ur = nullptr;
    ui::Sprite* ul = nullptr;
    ui::Sprite* dr = nullptr;
    ui::Sprite* dl = nullptr;
    // The bridge overlay, along the bridge's own axis: left pieces on its first side.
    ui::Sprite* left_small = nullptr;
    ui::Sprite* right_small = nullptr;
    ui::Sprite* left_big = nullptr;
    ui::Sprite* right_big = nullptr;
    engine::GameObject* Bridge = nullptr;
    Half* half1 = nullptr;
    Half* half2 = nullptr;
    Half* half3 = nullptr;

    // A press started a path; drags count only while it holds.
    static inline bool CorrectStart = false;

    static constexpr float kEndpointCountFontSize = 26;

    Cell() = default;
    Cell(const Cell&) = default;

    void Start() override;

    // The view: the label and the marks the level file gives, then the look of the paths.
    void UpdateState();
    // Sets every part the paths change from `look` alone.
    void Show(const CellLook& look);

    // Touches.
    void OnPress(bool press);
    void OnDragOver();
    bool IsNear() const;

    Point Location() const { return {X, Y}; }

    static void Register(engine::ComponentRegistry& registry);

  private:
    // The depth of a bridge's blank deck, as the cell template gives it.
    static constexpr int kDeckDepth = 3;

    void ShowDeck(const CellLook& look);
    void ShowDisc(const CellLook& look);
    void SetCircleSprite(std::string_view sprite);
    // The number and the mark take the ink that reads on the disc's colours.
    void SetInk(const engine::Color& ink);
    void StartDrawing();
    void EndDrawing();
    void RemovePathsHere();
    void Extend();
    void StepBack();
};

// The text of a cell in the trail of the path being drawn: row digit, column digit.
std::string CooEntry(const Point& p);
Point CooPoint(std::string_view entry);

}  // namespace corvela
