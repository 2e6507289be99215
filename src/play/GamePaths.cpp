#include <algorithm>
#include <optional>

#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "play/Cell.h"
#include "play/Game.h"
#include "play/Half.h"

namespace corvela {

namespace {

bool RunsThrough(const Path& path, const Point& p) {
    return path.startPoint == p ||
           std::find(path.midPoints.begin(), path.midPoints.end(), p) != path.midPoints.end();
}

void Hide(ui::Sprite* segment) {
    segment->Object().SetActive(false);
}

// A path taken off a bridge leaves the other way's segments and, crossing its axis, the
// overlay as they are: they may belong to the path that crosses it.
void ClearBridgeOf(Cell& bridge, const Path& path, const engine::Color& blank) {
    const Point m = bridge.Location();
    const bool alongRow = RunsThrough(path, {m.X, m.Y - 1}) || RunsThrough(path, {m.X, m.Y + 1});
    const bool alongColumn =
        !alongRow && (RunsThrough(path, {m.X - 1, m.Y}) || RunsThrough(path, {m.X + 1, m.Y}));
    const bool alongAxis = bridge.Angle == 0 ? alongRow : alongColumn;
    if (alongRow) {
        Hide(bridge.right);
        Hide(bridge.left);
    } else if (alongColumn) {
        Hide(bridge.up);
        Hide(bridge.down);
    }
    if (alongAxis) {
        for (ui::Sprite* piece :
             {bridge.left_small, bridge.left_big, bridge.right_small, bridge.right_big}) {
            piece->SetColor(blank);
        }
    }
    bridge.Used = false;
    bridge.Pressed = false;
}

}  // namespace

void Game::ActivateCell(const Point& p, std::int32_t color) {
    Cell& cell = CellAt(p);
    cell.ShowLine();
    cell.Used = true;
    cell.Pressed = true;
    CooUsed.push_back(CooEntry(p));
    if (cell.Value == 0) {
        return;
    }
    cell.SetPathLook(color);
    if (cell.IsEnd) {
        ++cell.InputRlyUsed;
    }
    cell.UpdateParts(cell.InputRlyUsed);
}

void Game::DeactivateCell(const Point& p) {
    Cell& cell = CellAt(p);
    cell.HideLines();
    cell.Pressed = false;
    // An endpoint that other paths still reach stays occupied.
    cell.Used = cell.InputRlyUsed > 0 && cell.IsEnd;
    if (cell.Value == 0) {
        return;
    }
    cell.SetCircleSprite(cell.InputRlyUsed > 0 ? "dot_white" : "dot");
    cell.TintCircle(PathColor(0));
    if (IsGreedyMode) {
        cell.circle->Object().SetActive(true);
        for (Half* half : {cell.half1, cell.half2, cell.half3}) {
            half->Object().SetActive(false);
        }
    }
}

void Game::DeletePath(const Point& p) {
    std::optional<Point> lastEnd;
    for (std::size_t i = Paths.size(); i-- > 0;) {
        const std::shared_ptr<const Path> path = Paths[i];
        if (!RunsThrough(*path, p)) {
            continue;
        }
        if (!path->midPoints.empty()) {
            lastEnd = path->midPoints.back();
            Cell& end = CellAt(*lastEnd);
            if (end.IsEnd) {
                --end.InputRlyUsed;
            }
            DeactivateCell(path->startPoint);
        }
        for (const Point& m : path->midPoints) {
            Cell& cell = CellAt(m);
            if (cell.IsBridge) {
                ClearBridgeOf(cell, *path, bgColor);
            } else {
                DeactivateCell(m);
            }
        }
        Paths.erase(Paths.begin() + static_cast<std::ptrdiff_t>(i));
        UpdatePathCount();
        LettersUsed.clear();
        CooUsed.clear();
    }
    if (!lastEnd) {
        return;
    }
    // The endpoint shows the paths that still end there.
    for (std::size_t i = Paths.size(); i-- > 0;) {
        if (!RunsThrough(*Paths[i], *lastEnd) || Paths[i]->midPoints.empty()) {
            continue;
        }
        Cell& end = CellAt(Paths[i]->midPoints.back());
        if (end.InputRlyUsed > 0) {
            end.UpdateParts(end.InputRlyUsed);
        }
    }
}

void Game::UpdatePathCount() {
    if (pathCountLabel != nullptr) {
        pathCountLabel->SetText(std::to_string(Paths.size()) + "/" + std::to_string(PairCount));
    }
}

void Game::UpdateMoveCount() {
    if (moveCountLabel != nullptr) {
        moveCountLabel->SetText(std::to_string(MoveCount));
    }
}

}  // namespace corvela
