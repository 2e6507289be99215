#include <optional>

#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "play/Cell.h"
#include "play/Game.h"
#include "play/Half.h"
#include "services/StoredCounts.h"

namespace corvela {

namespace {

void Hide(ui::Sprite* segment) {
    segment->Object().SetActive(false);
}

// A path taken off a bridge leaves the other way's segments and, crossing its axis, the
// overlay as they are: they may belong to the path that crosses it.
void ClearBridgeOf(Cell& bridge, const Path& path, const engine::Color& blank) {
    const BridgeWay way = WayOver(path, bridge.Location());
    const bool alongAxis =
        way == (bridge.Angle == 0 ? BridgeWay::AlongRow : BridgeWay::AlongColumn);
    if (way == BridgeWay::AlongRow) {
        Hide(bridge.right);
        Hide(bridge.left);
    } else if (way == BridgeWay::AlongColumn) {
        Hide(bridge.up);
        Hide(bridge.down);
    }
    if (alongAxis) {
        for (ui::Sprite* piece :
             {bridge.left_small, bridge.left_big, bridge.right_small, bridge.right_big}) {
            piece->SetColor(blank);
        }
    }
    bridge.Pressed = false;
}

// The cell before `p` on `path`, if `p` is one of its further cells.
std::optional<Point> CellBefore(const Path& path, const Point& p) {
    Point previous = path.startPoint;
    for (const Point& m : path.midPoints) {
        if (m == p) {
            return previous;
        }
        previous = m;
    }
    return std::nullopt;
}

}  // namespace

void Game::MirrorTrail() {
    CooUsed.clear();
    LettersUsed.clear();
    for (const Point& p : trail.points) {
        CooUsed.push_back(CooEntry(p));
        LettersUsed.push_back(std::to_string(board.Contains(p) ? board.Cell(p).Value : 0));
    }
    if (trail.Empty()) {
        cPath.reset();
    } else {
        cPath = trail.ToPath();
    }
}

void Game::ClearTrail() {
    trail = Trail{};
    MirrorTrail();
}

void Game::MirrorCounts(const Point& p) {
    if (!board.Contains(p)) {
        return;
    }
    Cell& cell = CellAt(p);
    cell.InputRlyUsed = board.EndsAt(p);
    cell.InputUsed = cell.InputRlyUsed;
}

void Game::MirrorAllCounts() {
    for (const auto& row : GameFieldCells) {
        for (Cell* cell : row) {
            MirrorCounts(cell->Location());
        }
    }
}

void Game::AddPlayerPath(const Trail& drawn) {
    if (tutStep == 2) {
        ShowStep3();
    } else if (tutStep == 4) {
        ShowStep5();
    }
    MoveCount = SaturatingAdd(MoveCount, 1);
    UpdateMoveCount();
    const std::shared_ptr<const Path> path = drawn.ToPath();
    Paths.push_back(path);
    MirrorCounts(drawn.points.back());
    UpdatePathCount();
    StartCell = nullptr;
    for (const Point& p : drawn.points) {
        CellAt(p).Used = true;
    }
    SaveGame();
    if (board.Complete()) {
        CheckCompletion();
    }
}

void Game::ActivateCell(const Point& p, std::int32_t color) {
    Cell& cell = CellAt(p);
    // The link comes from the cell before on the path being laid, the last one through here.
    if (const std::optional<std::size_t> laid = board.LastPathThrough(p)) {
        if (const std::optional<Point> before = CellBefore(*Paths[*laid], p)) {
            cell.ShowLineFrom(CellAt(*before), color);
        }
    }
    cell.Used = true;
    cell.Pressed = true;
    if (cell.Value == 0) {
        return;
    }
    cell.SetPathLook(color);
    if (cell.IsEnd) {
        MirrorCounts(p);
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

void Game::ClearLookOf(const Path& path) {
    if (path.midPoints.empty()) {
        return;
    }
    const Point end = path.midPoints.back();
    DeactivateCell(path.startPoint);
    for (const Point& m : path.midPoints) {
        Cell& cell = CellAt(m);
        if (cell.IsBridge) {
            ClearBridgeOf(cell, path, bgColor);
            cell.Used = board.Holds(m);  // a path may still cross it the other way
        } else {
            DeactivateCell(m);
        }
    }
    // The endpoint shows the paths that still end there.
    for (std::size_t i = Paths.size(); i-- > 0;) {
        if (!RunsThrough(*Paths[i], end) || Paths[i]->midPoints.empty()) {
            continue;
        }
        Cell& other = CellAt(Paths[i]->midPoints.back());
        if (other.InputRlyUsed > 0) {
            other.UpdateParts(other.InputRlyUsed);
        }
    }
}

void Game::DeletePath(const Point& p) {
    for (std::size_t i = Paths.size(); i-- > 0;) {
        const std::shared_ptr<const Path> path = Paths[i];
        if (!RunsThrough(*path, p)) {
            continue;
        }
        // Off the board first: the counts the looks are drawn from are those of the paths left.
        Paths.erase(Paths.begin() + static_cast<std::ptrdiff_t>(i));
        if (!path->midPoints.empty()) {
            MirrorCounts(path->midPoints.back());
        }
        ClearLookOf(*path);
        UpdatePathCount();
        ClearTrail();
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
