/*
 * Changes the list of paths and brings the cells, labels and counts into line with it. Adding or
 * deleting a path leads to ShowBoard, which draws the board and trail that Shown returns and then
 * recounts the endpoints. The Mirror methods only copy from trail and board into other fields, so
 * they have to run after a change, not before it.
 */
#include <algorithm>

#include "platform/ui/Label.h"
#include "play/Cell.h"
#include "play/Game.h"
#include "services/StoredCounts.h"

namespace corvela {

void Game::MirrorTrail() {
    CooUsed.clear();
    LettersUsed.clear();
    for (const Point& p : trail.points) {
        CooUsed.push_back(CooEntry(p));
        // A point off the board gets 0, so both lists stay as long as the trail.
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
    // One path takes at most one tutorial step, even if ShowStep3 changes tutStep.
    if (tutStep == 2) {
        ShowStep3();
    } else if (tutStep == 4) {
        ShowStep5();
    }
    MoveCount = SaturatingAdd(MoveCount, 1);
    UpdateMoveCount();
    Paths.push_back(drawn.ToPath());
    ShowBoard();
    UpdatePathCount();
    StartCell = nullptr;
    SaveGame();
    if (board.Complete()) {
        CheckCompletion();
    }
}

std::pair<Board, Trail> Game::Shown() const {
    if (!hintLaid || Paths.empty()) {
        return {board, trail};
    }
    // The hint is on the board already; it is drawn as a stroke while it is being laid.
    Board shown = board;
    const std::shared_ptr<const Path> hint = shown.paths.back();
    shown.paths.pop_back();
    Trail laid{{}, hint->StartValue, hint->EndValue};
    if (*hintLaid > 0) {
        laid.points.push_back(hint->startPoint);
        // With hintLaid at 3 the start and two midpoints are drawn. The test for 0 keeps this
        // unsigned subtraction from wrapping.
        const std::size_t mids = std::min(*hintLaid - 1, hint->midPoints.size());
        laid.points.insert(laid.points.end(), hint->midPoints.begin(),
                           hint->midPoints.begin() + static_cast<std::ptrdiff_t>(mids));
    }
    return {std::move(shown), std::move(laid)};
}

void Game::ShowBoard() {
    const auto [shownBoard, shownTrail] = Shown();
    for (const auto& row : GameFieldCells) {
        for (Cell* cell : row) {
            const Point p = cell->Location();
            cell->Show(LookOf(shownBoard, shownTrail, p));
            // A hint's cells are the board's as soon as they are shown.
            const bool onTrail = shownTrail.Holds(p);
            cell->Used = shownBoard.Holds(p) || (hintLaid && onTrail);
            cell->Pressed = cell->Used || onTrail;
        }
    }
    // Counted from the board itself, so a hint's endpoint counts as reached before its stroke gets
    // there.
    MirrorAllCounts();
}

void Game::DeletePath(const Point& p) {
    const std::size_t before = Paths.size();
    std::erase_if(Paths, [&p](const auto& path) { return RunsThrough(*path, p); });
    if (Paths.size() == before) {
        return;
    }
    // The stroke goes before the redraw, or ShowBoard would still draw it.
    ClearTrail();
    ShowBoard();
    UpdatePathCount();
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
