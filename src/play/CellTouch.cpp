#include <cstdlib>

#include "model/PlayRules.h"
#include "platform/ui/Sprite.h"
#include "play/Cell.h"
#include "play/Game.h"
#include "shell/PlayEffect.h"

// The touches of a cell: the model's rules judge each one against the board and the trail;
// what is done here is the change of the trail or the board and the cell's looks.

namespace corvela {

namespace {

void HideSegment(ui::Sprite* segment) {
    segment->Object().SetActive(false);
}

void BlankOverlay(Cell& cell, const engine::Color& blank) {
    for (ui::Sprite* piece : {cell.left_small, cell.right_small, cell.left_big, cell.right_big}) {
        piece->SetColor(blank);
    }
}

}  // namespace

bool Cell::IsNear() const {
    return IsNextToTrail(Game::trail, Location());
}

void Cell::OnPress(bool press) {
    if (Game::instance == nullptr) {
        return;
    }
    switch (JudgePress(Game::board, Game::trail, Location(), press, Game::uiLocked)) {
        case PressVerdict::Ignore:
            return;
        case PressVerdict::RemovePaths:
            RemovePathsHere();
            return;
        case PressVerdict::StartStroke:
            StartDrawing();
            return;
        case PressVerdict::EndStroke:
            EndDrawing();
            return;
    }
}

void Cell::OnDragOver() {
    if (Game::instance == nullptr) {
        return;
    }
    switch (JudgeDragOver(Game::board, Game::trail, Location(), Game::uiLocked)) {
        case DragVerdict::Ignore:
            return;
        case DragVerdict::Extend:
            Extend();
            return;
        case DragVerdict::StepBack:
            StepBack();
            return;
    }
}

void Cell::RemovePathsHere() {
    Game& game = *Game::instance;
    // A stroke still being drawn is given up; a start cell left from a stroke thrown away
    // may hold a path laid since, and keeps its look.
    if (Game::StartCell != nullptr && !Game::trail.Empty()) {
        Game::StartCell->SetIdleLook();
    }
    for (const Point& p : Game::trail.points) {
        Cell& cell = Game::CellAt(p);
        cell.Pressed = false;
        cell.HideLines();
    }
    Game::StartCell = nullptr;
    game.ClearTrail();
    game.DeletePath(Location());
    Game::SaveGame();
    PlayEffect(&Sound::PlayRemovePath);
}

void Cell::StartDrawing() {
    PlayEffect(&Sound::PlayStartPath);
    Game::StartCell = this;
    CorrectStart = true;
    Game::trail = Trail{{Location()}, Value, 0};
    Game::MirrorTrail();
    SetPathLook(Value);
}

void Cell::EndDrawing() {
    const ReleaseVerdict verdict = JudgeRelease(Game::trail, Value);
    if (verdict == ReleaseVerdict::Nothing) {
        return;
    }
    CorrectStart = false;
    if (Game::trail.Length() <= 1) {
        SetIdleLook();
    }
    if (verdict == ReleaseVerdict::Finish) {
        FinishPath();
    } else {
        ThrowAttemptAway();
    }
    Game::instance->ClearTrail();
}

void Cell::FinishPath() {
    Game& game = *Game::instance;
    PlayEffect(&Sound::PlayEndPath);
    const Trail trail = Game::trail;
    game.ClearTrail();
    game.AddPlayerPath(trail);
}

void Cell::ThrowAttemptAway() {
    Game& game = *Game::instance;
    const std::shared_ptr<const Path> attempt = Game::trail.ToPath();
    game.ClearTrail();
    game.ClearLookOf(*attempt);
    game.UpdatePathCount();
    if (Game::StartCell != nullptr) {
        Game::StartCell->TintCircle(game.PathColor(0));
        SetCircleSprite("dot");
    }
}

bool Cell::IsFullEndpoint() const {
    return corvela::IsFullEndpoint(Game::board, Location());
}

bool Cell::IsOccupied() const {
    return corvela::IsOccupied(Game::board, Location());
}

bool Cell::KeepsStraightOverBridge() const {
    return corvela::KeepsStraightOverBridge(Game::board, Game::trail, Location());
}

void Cell::Extend() {
    const Game& game = *Game::instance;
    const std::int32_t number = Game::trail.number;
    ShowLine();
    Game::trail.points.push_back(Location());
    Game::trail.endValue = Value;
    Game::MirrorTrail();
    TintCircle(game.PathColor(number));
    if (IsEnd && Game::board.IsGreedy()) {
        UpdateParts(Game::board.EndsAt(Location()) + 1);
    }
    SetCircleSprite("dot_white");
    Pressed = true;
}

void Cell::StepBack() {
    Cell& removed = Game::CellAt(Game::trail.points.back());
    const engine::Color& blank = Game::instance->bgColor;
    if (IsBridge) {
        // The bridge keeps the segments of a path that crosses it the other way.
        if (removed.X == X && removed.Y < Y) {
            HideSegment(left);
            if (Angle == 0) {
                left_small->SetColor(blank);
            }
        } else if (removed.X == X && removed.Y > Y) {
            HideSegment(right);
            if (Angle == 0) {
                right_small->SetColor(blank);
            }
        } else if (removed.Y == Y && removed.X < X) {
            HideSegment(up);
            if (Angle == 90) {
                left_small->SetColor(blank);
            }
        } else if (removed.Y == Y && removed.X > X) {
            HideSegment(down);
            if (Angle == 90) {
                right_small->SetColor(blank);
            }
        }
        if (removed.X == X) {
            BlankOverlay(removed, blank);
        }
    } else if (removed.IsBridge) {
        // The trail leaves the bridge the way it came onto it.
        const BridgeWay way = WayOver(*Game::trail.ToPath(), removed.Location());
        const bool alongRow = way == BridgeWay::AlongRow;
        const bool alongColumn = way == BridgeWay::AlongColumn;
        if (removed.Angle == 90) {
            if (alongRow) {
                HideSegment(removed.right);
                HideSegment(removed.left);
            }
            if (alongColumn) {
                HideSegment(removed.up);
                HideSegment(removed.down);
                BlankOverlay(removed, blank);
            }
        } else if (removed.Angle == 0) {
            if (alongRow) {
                HideSegment(removed.right);
                HideSegment(removed.left);
                BlankOverlay(removed, blank);
            }
            if (alongColumn) {
                HideSegment(removed.up);
                HideSegment(removed.down);
            }
        }
        HideLines();
    } else {
        HideLines();
    }
    removed.SetIdleLook();
    removed.Pressed = false;
    removed.UpdateParts(removed.InputRlyUsed);
    Game::trail.points.pop_back();
    Game::MirrorTrail();
}

}  // namespace corvela
