#pragma once

#include <cstdint>
#include <string>
#include <string_view>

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

    // The view.
    void UpdateState();
    void HideLines();
    // The link from the trail's last cell to this one, in the colour of the trail's number.
    void ShowLine();
    // The link from `previous` to this cell in the colour of `number`.
    void ShowLineFrom(Cell& previous, std::int32_t number);
    void UpdateParts(std::int32_t inpUsed);
    void ColorPart(const Path& pth, std::int32_t angle);
    void ColorPart4(const Path& pth);

    // Touches.
    void OnPress(bool press);
    void OnDragOver();
    bool IsNear() const;

    // The circle: idle, or in the colour of a path.
    void SetIdleLook();
    void SetPathLook(std::int32_t colorIndex);
    void SetCircleSprite(std::string_view sprite);
    // The circle's colour; the number and the endpoint mark take the ink that reads on it.
    void TintCircle(const engine::Color& color);

    Point Location() const { return {X, Y}; }

    static void Register(engine::ComponentRegistry& registry);

  private:
    // The number and the mark take the ink that reads on the disc now shown.
    void InkForDisc();
    void SetInk(const engine::Color& ink);
    void StartDrawing();
    void EndDrawing();
    void FinishPath();
    void ThrowAttemptAway();
    // The drawing rules a drag-over onto this cell must pass, by name.
    bool IsFullEndpoint() const;
    bool IsOccupied() const;
    bool KeepsStraightOverBridge() const;
    void RemovePathsHere();
    void Extend();
    void StepBack();
};

// The text of a cell in the trail of the path being drawn: row digit, column digit.
std::string CooEntry(const Point& p);
Point CooPoint(std::string_view entry);

}  // namespace corvela
