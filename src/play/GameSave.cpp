#include <variant>

#include "platform/PlatformServices.h"
#include "platform/engine/Engine.h"
#include "play/Cell.h"
#include "play/Game.h"
#include "play/SavedGameFormat.h"
#include "shell/Progress.h"

namespace corvela {

namespace {

std::optional<std::string> TextAt(const platform::Preferences& prefs, const std::string& key) {
    if (!prefs.HasKey(key)) {
        return std::nullopt;
    }
    return prefs.GetString(key);
}

}  // namespace

bool Game::OwnsSavedGame() {
    return platform::Prefs().GetInt(DiffKey(Diff, "Done")) + 1 == Level;
}

void Game::SaveGame() {
    platform::Preferences& prefs = platform::Prefs();
    // A replay, or a level opened beyond the next one, leaves the saved game alone.
    if (!OwnsSavedGame()) {
        return;
    }
    prefs.SetString(DiffKey(Diff, "Save"), PathsText(Paths));
    prefs.SetString(DiffKey(Diff, "OpenedCells"), PointsText(OpenedCells));
    prefs.SetInt(DiffKey(Diff, "MoveCount"), MoveCount);
    if (IsGreedyMode) {
        // Counted from the paths saved, a hint's not yet drawn included.
        prefs.SetString(DiffKey(Diff, "InputUsed"), CountsText(board.EndCounts()));
    }
}

void Game::LoadSave() {
    platform::Preferences& prefs = platform::Prefs();
    SavedGameTexts texts;
    texts.save = TextAt(prefs, DiffKey(Diff, "Save"));
    texts.openedCells = TextAt(prefs, DiffKey(Diff, "OpenedCells"));
    if (const std::string key = DiffKey(Diff, "MoveCount"); prefs.HasKey(key)) {
        texts.moveCount = prefs.GetInt(key);
    }
    if (IsGreedyMode) {
        texts.inputUsed = TextAt(prefs, DiffKey(Diff, "InputUsed"));
    }
    std::variant<SavedGame, std::string> read = ReadSavedGame(texts, *LevelField);
    if (const auto* error = std::get_if<std::string>(&read)) {
        GetEngine().GetLog().Write("Saved game of " + std::string(DifficultyName(Diff)) +
                                   " level " + std::to_string(Level) + " discarded: " + *error);
        prefs.DeleteKey(DiffKey(Diff, "Save"));
        return;
    }
    SavedGame& saved = std::get<SavedGame>(read);
    // Set first: a restored game that already completes the level is scored with it.
    MoveCount = saved.moveCount;
    for (std::shared_ptr<Path>& path : saved.paths) {
        Paths.push_back(std::move(path));
        ShowPathNoDelay();
        UpdatePathCount();
    }
    for (const Point& p : saved.openedCells) {
        OpenedCells.push_back(p);
        Cell& cell = CellAt(p);
        cell.Opened = true;
        cell.UpdateState();
    }
    // The stored endpoint counts are read for their form only: an earlier build could store
    // them one short, and the paths themselves say how many end where.
    MirrorAllCounts();
    MoveCount = saved.moveCount;
    UpdateMoveCount();
}

void Game::ShowPathNoDelay() {
    const std::shared_ptr<const Path> path = Paths.back();
    ActivateCell(path->startPoint, path->StartValue);
    for (const Point& p : path->midPoints) {
        ActivateCell(p, path->StartValue);
    }
    if (static_cast<std::int32_t>(Paths.size()) == PairCount) {
        OnComplete();
    }
}

}  // namespace corvela
