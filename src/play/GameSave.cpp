#include <algorithm>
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
    return StoredDone(Diff) + 1 == Level;
}

void Game::SaveGame() {
    platform::Preferences& prefs = platform::Prefs();
    // A replay, or a level opened beyond the next one, leaves the saved game alone.
    if (!OwnsSavedGame()) {
        return;
    }
    // The paths and the moves survive a kill together: a restored game never shows the
    // paths of one moment with the moves of another.
    const platform::WritesTogether together(prefs);
    prefs.SetString(DiffKey(Diff, "Save"), PathsText(Paths));
    prefs.SetString(DiffKey(Diff, "OpenedCells"), PointsText(OpenedCells));
    prefs.SetInt(DiffKey(Diff, "MoveCount"), MoveCount);
    if (IsGreedyMode) {
        // Counted from the paths saved, a hint's not yet drawn included.
        prefs.SetString(DiffKey(Diff, "InputUsed"), CountsText(board.EndCounts()));
    }
}

namespace {
// More moves than any level takes; a stored count beyond it (or below 0) reads as the bound.
constexpr std::int32_t kMostMoves = 1'000'000;
}  // namespace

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
    saved.moveCount = std::clamp(saved.moveCount, 0, kMostMoves);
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
    ShowBoard();
    // The paths themselves say how many end where: an earlier build could store the counts
    // one short, and a damaged or edited save could leave an endpoint full or below zero.
    MirrorAllCounts();
    if (IsGreedyMode) {
        std::size_t index = 0;
        std::size_t differing = 0;
        for (const auto& row : GameFieldCells) {
            for (Cell* cell : row) {
                differing += cell->InputRlyUsed != saved.inputUsed[index++] ? 1u : 0u;
            }
        }
        if (differing > 0) {
            GetEngine().GetLog().Write("Saved game of " + std::string(DifficultyName(Diff)) +
                                       " level " + std::to_string(Level) + ": " +
                                       std::to_string(differing) +
                                       " stored endpoint counts differ from the saved paths; "
                                       "the paths' counts are used");
        }
    }
    MoveCount = saved.moveCount;
    UpdateMoveCount();
}

void Game::ShowPathNoDelay() {
    ShowBoard();
    if (static_cast<std::int32_t>(Paths.size()) == PairCount) {
        OnComplete();
    }
}

}  // namespace corvela
