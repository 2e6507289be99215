#include <algorithm>
#include <cstdlib>

#include "platform/ui/Sprite.h"
#include "play/Cell.h"
#include "play/Game.h"
#include "play/PlayEffects.h"
#include "services/StoredCounts.h"

namespace corvela {

namespace {

std::int32_t TrailLength() {
    return static_cast<std::int32_t>(Game::LettersUsed.size());
}

bool RunsThrough(const Path& path, const Point& p) {
    return path.startPoint == p ||
           std::find(path.midPoints.begin(), path.midPoints.end(), p) != path.midPoints.end();
}

void HideSegment(ui::Sprite* segment) {
    segment->Object().SetActive(false);
}

void BlankOverlay(Cell& cell) {
    const engine::Color& blank = Game::instance->bgColor;
    for (ui::Sprite* piece : {cell.left_small, cell.right_small, cell.left_big, cell.right_big}) {
        piece->SetColor(blank);
    }
}

}  // namespace

bool Cell::IsNear() const {
    if (Game::CooUsed.empty()) {
        return true;
    }
    const Point last = CooPoint(Game::CooUsed.back());
    return (X == last.X && std::abs(Y - last.Y) < 2) || (Y == last.Y && std::abs(X - last.X) < 2);
}

void Cell::OnPress(bool press) {
    if (Game::uiLocked || Game::instance == nullptr) {
        return;
    }
    if (Used) {
        RemovePathsHere();
    } else if (IsEnd) {
        return;
    } else if (press && Value != 0) {
        StartDrawing();
    } else {
        EndDrawing();
    }
}

void Cell::RemovePathsHere() {
    if (Game::StartCell != nullptr) {
        Game::StartCell->SetIdleLook();
    }
    for (const std::string& entry : Game::CooUsed) {
        Cell& cell = Game::CellAt(CooPoint(entry));
        cell.Pressed = false;
        cell.HideLines();
    }
    Game::StartCell = nullptr;
    Game::instance->DeletePath(Location());
    Game::SaveGame();
    Game::cPath.reset();
    PlayEffect(&Sound::PlayRemovePath);
}

void Cell::StartDrawing() {
    PlayEffect(&Sound::PlayStartPath);
    Game::StartCell = this;
    CorrectStart = true;
    Game::LettersUsed.push_back(std::to_string(Value));
    Game::CooUsed.push_back(CooEntry(Location()));
    Game::cPath = std::make_shared<Path>(Value);
    Game::cPath->startPoint = Location();
    SetPathLook(Value);
}

void Cell::EndDrawing() {
    if (Game::CooUsed.empty()) {
        return;
    }
    CorrectStart = false;
    if (TrailLength() <= 1) {
        SetIdleLook();
    }
    // An endpoint can only be entered as the path's last cell, so a last cell with a value
    // is an endpoint.
    const bool finished = TrailLength() == Value && Game::cPath && Game::cPath->EndValue != 0;
    if (finished) {
        FinishPath();
    } else {
        ThrowAttemptAway();
    }
    Game::LettersUsed.clear();
    Game::CooUsed.clear();
}

void Cell::FinishPath() {
    Game& game = *Game::instance;
    PlayEffect(&Sound::PlayEndPath);
    if (Game::tutStep == 2) {
        game.ShowStep3();
    } else if (Game::tutStep == 4) {
        game.ShowStep5();
    }
    Game::MoveCount = SaturatingAdd(Game::MoveCount, 1);
    game.UpdateMoveCount();
    Cell& end = Game::CellAt(Game::cPath->midPoints.back());
    ++end.InputUsed;
    ++end.InputRlyUsed;
    Game::Paths.push_back(Game::cPath);
    game.UpdatePathCount();
    Game::cPath.reset();
    Game::StartCell = nullptr;
    for (const std::string& entry : Game::CooUsed) {
        Game::CellAt(CooPoint(entry)).Used = true;
    }
    Game::SaveGame();
    if (Game::PairCount == static_cast<std::int32_t>(Game::Paths.size())) {
        game.CheckCompletion();
    }
}

void Cell::ThrowAttemptAway() {
    if (const std::shared_ptr<Path> attempt = std::move(Game::cPath)) {
        Game::Paths.push_back(attempt);
        Game::instance->DeletePath(attempt->startPoint);
    } else {
        ClearTrailWithoutPath();
    }
    if (Game::StartCell != nullptr) {
        Game::StartCell->TintCircle(Game::instance->PathColor(0));
        SetCircleSprite("dot");
    }
}

void Cell::ClearTrailWithoutPath() {
    // Cells a finished path holds keep its look; the others were only the trail's.
    for (const std::string& entry : Game::CooUsed) {
        Cell& cell = Game::CellAt(CooPoint(entry));
        if (cell.Used) {
            continue;
        }
        cell.Pressed = false;
        cell.HideLines();
        if (cell.Value != 0) {
            cell.SetIdleLook();
        }
    }
}

// Check 1: an endpoint that already has all the paths it takes.
bool Cell::IsFullEndpoint() const {
    return InputCount == InputRlyUsed;
}

// Check 3: a cell a finished path holds. A Greedy endpoint takes several paths; in the other
// packs a bridge takes a second path across.
bool Cell::IsOccupied() const {
    return Game::IsGreedyMode ? Used && !IsEnd : Used && !IsBridge;
}

// Check 4: after a bridge the path goes straight on, or steps back to the cell before it.
bool Cell::KeepsStraightOverBridge() const {
    const std::size_t count = Game::CooUsed.size();
    const Cell& last = Game::CellAt(CooPoint(Game::CooUsed.back()));
    if (!last.IsBridge || count < 2) {
        return true;
    }
    const Cell& beforeLast = Game::CellAt(CooPoint(Game::CooUsed[count - 2]));
    return std::abs(last.X - beforeLast.X) == std::abs(last.X - X) &&
           std::abs(last.Y - beforeLast.Y) == std::abs(last.Y - Y);
}

void Cell::OnDragOver() {
    if (IsFullEndpoint()) {
        return;
    }
    // Check 2: nothing is being drawn.
    if (Game::StartCell == nullptr) {
        return;
    }
    if (IsOccupied() || !CorrectStart) {
        return;
    }
    // Not among the four checks, each for a reason of its own: a cell outlives no screen, but
    // a drag can still arrive while the scene is being replaced; a hint path being drawn owns
    // the field (the press handler ignores input then too); and the steps below read the last
    // cell of the trail and extend the path being drawn, which must both be there.
    if (Game::instance == nullptr || Game::uiLocked || Game::CooUsed.empty() || !Game::cPath) {
        return;
    }
    if (!KeepsStraightOverBridge()) {
        return;
    }
    const std::size_t count = Game::CooUsed.size();
    const std::string here = CooEntry(Location());
    const bool inTrail =
        std::find(Game::CooUsed.begin(), Game::CooUsed.end(), here) != Game::CooUsed.end();
    const bool shorterThanItsNumber = TrailLength() != Game::StartCell->Value;
    const bool emptyOrEndpoint = Value == 0 || IsEnd;  // a bridge's Value is 0
    if (!inTrail && IsNear() && shorterThanItsNumber && emptyOrEndpoint) {
        Extend();
    } else if (count >= 2 && Game::CooUsed[count - 2] == here) {
        StepBack();
    }
}

void Cell::Extend() {
    const std::int32_t number = Game::StartCell->Value;
    if (Value != 0 && number - TrailLength() > 1) {
        return;  // an endpoint only as the path's last cell
    }
    ShowLine();
    Game::cPath->midPoints.push_back(Location());
    Game::cPath->EndValue = Value;
    TintCircle(Game::instance->PathColor(number));
    if (IsEnd && Game::IsGreedyMode) {
        UpdateParts(InputRlyUsed + 1);
    }
    SetCircleSprite("dot_white");
    Game::LettersUsed.push_back(std::to_string(Value));
    Game::CooUsed.push_back(CooEntry(Location()));
    Pressed = true;
}

void Cell::StepBack() {
    Cell& removed = Game::CellAt(CooPoint(Game::CooUsed.back()));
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
            BlankOverlay(removed);
        }
    } else if (removed.IsBridge) {
        const Path& path = *Game::cPath;
        const Point r = removed.Location();
        const bool alongRow =
            RunsThrough(path, {r.X, r.Y - 1}) || RunsThrough(path, {r.X, r.Y + 1});
        const bool alongColumn =
            RunsThrough(path, {r.X - 1, r.Y}) || RunsThrough(path, {r.X + 1, r.Y});
        if (removed.Angle == 90) {
            if (alongRow) {
                HideSegment(removed.right);
                HideSegment(removed.left);
            }
            if (alongColumn) {
                HideSegment(removed.up);
                HideSegment(removed.down);
                BlankOverlay(removed);
            }
        } else if (removed.Angle == 0) {
            if (alongRow) {
                HideSegment(removed.right);
                HideSegment(removed.left);
                BlankOverlay(removed);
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
    Game::CooUsed.pop_back();
    Game::LettersUsed.pop_back();
    Game::cPath->midPoints.pop_back();
}

}  // namespace corvela
