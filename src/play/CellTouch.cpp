#include "model/PlayRules.h"
#include "play/Cell.h"
#include "play/Game.h"
#include "shell/PlayEffect.h"

// The touches of a cell: the model's rules judge each one against the board and the trail;
// what is done here is the change of the trail or the board, which the cells then show.

namespace corvela {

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
    // A stroke still being drawn is given up with the paths.
    Game::StartCell = nullptr;
    Game::ClearTrail();
    Game& game = *Game::instance;
    game.DeletePath(Location());
    game.ShowBoard();
    Game::SaveGame();
    PlayEffect(&Sound::PlayRemovePath);
}

void Cell::StartDrawing() {
    PlayEffect(&Sound::PlayStartPath);
    Game::StartCell = this;
    CorrectStart = true;
    Game::trail = Trail{{Location()}, Value, 0};
    Game::MirrorTrail();
    Game::instance->ShowBoard();
}

void Cell::EndDrawing() {
    const ReleaseVerdict verdict = JudgeRelease(Game::trail, Value);
    if (verdict == ReleaseVerdict::Nothing) {
        return;
    }
    CorrectStart = false;
    Game& game = *Game::instance;
    const Trail drawn = Game::trail;
    Game::ClearTrail();
    if (verdict == ReleaseVerdict::Finish) {
        PlayEffect(&Sound::PlayEndPath);
        game.AddPlayerPath(drawn);
    } else {
        game.ShowBoard();
        game.UpdatePathCount();
    }
}

void Cell::Extend() {
    Game::trail.points.push_back(Location());
    Game::trail.endValue = Value;
    Game::MirrorTrail();
    Game::instance->ShowBoard();
}

void Cell::StepBack() {
    Game::trail.points.pop_back();
    Game::MirrorTrail();
    Game::instance->ShowBoard();
}

}  // namespace corvela
