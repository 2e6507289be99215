/*
 * Builds the field of the current level in three stages: a square grid of cell objects is created,
 * the level is read and copied into them, and the search for solutions is started in the
 * background. The order matters, because filling reaches the cells through the static grids, and
 * the search shares the field and the candidate list that filling prepares. A level that cannot be
 * read puts a message in place of the field and returns false, on which Game::Start leaves the
 * search out.
 */
#include <variant>

#include "model/FieldGeometry.h"
#include "model/LevelReader.h"
#include "platform/PlatformServices.h"
#include "platform/engine/Engine.h"
#include "platform/ui/AlphaTween.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "play/Cell.h"
#include "play/Game.h"
#include "shell/Progress.h"
#include "shell/SceneParts.h"

namespace corvela {

namespace {

void Shape(ui::Sprite* segment, engine::Pivot pivot, float width, engine::Vec2 position) {
    segment->SetPivot(pivot);
    segment->SetWidth(width);
    segment->Object().SetLocalPosition({position.x, position.y, 0});
}

// Keeps the pivot the segment already has.
void Shape(ui::Sprite* segment, float width, engine::Vec2 position) {
    segment->SetWidth(width);
    segment->Object().SetLocalPosition({position.x, position.y, 0});
}

// Yields the parsed level or a LevelError, which FillField tells apart. A designer's file takes
// precedence over the packaged level, but is still read by the rules of the current Diff.
LevelReadResult ReadLevelOfGame(const engine::TextResources& resources) {
    if (Game::LevelFile) {
        // Read through the role: nothing in the game opens a file itself.
        const std::string file = Game::LevelFile->string();
        const engine::TextResources* files = platform::InstalledServices().levelFiles;
        if (files == nullptr) {
            return LevelError{file, 0, 0, "level files cannot be read here"};
        }
        const std::optional<std::string> text = files->ReadTextPrefix(file, kMaxLevelBytes);
        // Whether the file exists matters only for the wording; both cases end in an error.
        if (!text) {
            return LevelError{
                file, 0, 0,
                files->Exists(file) ? "the level file cannot be read" : "no such level file"};
        }
        return ReadLevel(*text, Game::Diff, file);
    }
    const std::string path = LevelResourcePath(Game::Diff, Game::Level);
    const std::optional<std::string> text = resources.ReadTextPrefix(path, kMaxLevelBytes);
    if (!text) {
        return LevelError{path, 0, 0, "no such level file"};
    }
    return ReadLevel(*text, Game::Diff, path);
}

}  // namespace

std::int32_t Game::GetFieldSize() {
    return corvela::GetFieldSize(Diff);
}

// The key names only the difficulty, so its presence alone does not show that the save is this
// level's.
bool Game::SavedGameBelongsHere() const {
    return OwnsSavedGame() && platform::Prefs().HasKey(DiffKey(Diff, "Save"));
}

void Game::CreateField() {
    const auto size = static_cast<std::size_t>(FieldSize);
    // The grids are static and may hold an earlier field; assign replaces both their size and
    // their contents.
    GameField.assign(size, std::vector<engine::GameObject*>(size, nullptr));
    GameFieldCells.assign(size, std::vector<Cell*>(size, nullptr));
    GameFieldSolution.assign(size, std::vector<std::int32_t>(size, 0));
    // A restored game appears at once, without the fade.
    const bool fadeIn = !SavedGameBelongsHere();
    const float scale = CellPrefab->LocalScale().x;
    for (std::int32_t r = 0; r < FieldSize; ++r) {
        for (std::int32_t c = 0; c < FieldSize; ++c) {
            engine::GameObject& object = GetEngine().Instantiate(*CellPrefab, GameFieldPanel);
            object.SetName("Cell" + CooEntry({r, c}));
            const CellPosition position = CellLocalPosition(r, c, FieldSize);
            object.SetLocalPosition({position.x, position.y, 0});
            object.SetLocalScale({scale, scale, 0});
            if (fadeIn) {
                if (auto* panel = object.GetComponent<ui::Panel>()) {
                    // Hidden right away, because the fade starts only after its delay and the cell
                    // would be seen before it.
                    panel->SetAlpha(0);
                }
                auto& fade = object.AddComponent<ui::AlphaTween>();
                fade.SetFrom(0);
                fade.SetTo(1);
                fade.SetDuration(0.2f);
                // The rows come in one after another: row 0 starts after 0.2 s, row 4 after 0.4 s.
                fade.SetDelay(0.2f + 0.05f * static_cast<float>(r));
            }
            const auto row = static_cast<std::size_t>(r);
            const auto column = static_cast<std::size_t>(c);
            GameField[row][column] = &object;
            // CellAt dereferences this pointer without a check, so the prefab must carry a Cell.
            GameFieldCells[row][column] = object.GetComponent<Cell>();
        }
    }
}

bool Game::FillField() {
    // Reset before the read, so a level that fails does not keep the pair count of the one before.
    PairCount = 0;
    LevelReadResult read = ReadLevelOfGame(GetEngine().Resources());
    if (const auto* error = std::get_if<LevelError>(&read)) {
        ShowLevelMessage(error->ToString());
        return false;
    }
    corvela::Level& level = std::get<corvela::Level>(read);
    for (std::int32_t r = 0; r < FieldSize; ++r) {
        for (std::int32_t c = 0; c < FieldSize; ++c) {
            const Point p(r, c);
            Cell& cell = CellAt(p);
            GameFieldSolution[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] =
                level.field.Solution(p);
            // Assigns only the model part; the cell's sprites and its place in the scene stay as
            // they are.
            static_cast<CellModel&>(cell) = level.field.Cell(p);
            // Shaping a bridge also changes its neighbours' segments, which works because
            // CreateField has already made the whole grid. A bridge therefore needs a neighbour on
            // both sides along its axis.
            if (cell.IsBridge) {
                if (cell.Angle == 0) {
                    SetUpHorizontalBridge(r, c);
                } else {
                    SetUpVerticalBridge(r, c);
                }
            }
            // The file's number: the state update turns a single-path endpoint into 2 again.
            cell.Value = level.field.Solution(p);
            // An endpoint marked IsEnd is passed over, so a pair is counted once, by its other
            // endpoint, which also becomes the start of its candidate paths.
            if (cell.Value > 0 && !cell.IsEnd) {
                ++PairCount;
                StartPoint start(p);
                start.Value = cell.Value;
                PathOptions->push_back(std::move(start));
            }
            // X is the row and Y the column, the same order in which CellAt indexes the grid.
            cell.X = r;
            cell.Y = c;
            cell.UpdateState();
        }
    }
    // Moves the field out of the level, so everything read from level.field has to come before
    // this.
    LevelField = std::make_shared<const Field>(std::move(level.field));
    board.SetField(LevelField);
    ShowBoard();
    // Comes last, when the cells are filled and the board has its field for the saved paths to lie
    // on.
    if (SavedGameBelongsHere()) {
        LoadSave();
    }
    return true;
}

void Game::SetUpHorizontalBridge(std::int32_t r, std::int32_t c) {
    using engine::Pivot;
    Cell& bridge = CellAt({r, c});
    Cell& leftCell = CellAt({r, c - 1});
    Shape(leftCell.right, Pivot::Left, 280, {-53, 0});
    Shape(CellAt({r, c + 1}).left, Pivot::Right, 280, {53, 0});
    Shape(bridge.left, Pivot::Left, 260, {-240, 0});
    Shape(bridge.right, Pivot::Right, 260, {240, 0});
    // Two bridges side by side share a short joint. With bridges in columns 2 and 3, the call for
    // 2 gives it a right piece of 260; the call for 3 then cuts that piece and its own left one to
    // 100. Only the left side is asked, as cells are filled from left to right and the right
    // neighbour has no model yet.
    if (leftCell.IsBridge) {
        Shape(bridge.left, Pivot::Left, 100, {-140, 0});
        Shape(leftCell.right, Pivot::Right, 100, {140, 0});
    }
}

void Game::SetUpVerticalBridge(std::int32_t r, std::int32_t c) {
    using engine::Pivot;
    Cell& bridge = CellAt({r, c});
    Shape(CellAt({r - 1, c}).down, Pivot::Top, 280, {-55, -88.7f});
    Shape(CellAt({r + 1, c}).up, Pivot::Bottom, 280, {55, 87.7f});
    // The bridge's own pieces keep their pivots, while the neighbours' are turned to Top and
    // Bottom.
    Shape(bridge.up, 244, {0, 116});
    Shape(bridge.down, 244, {0, -116});
}

void Game::ShowLevelMessage(const std::string& reason) {
    // Logged first, so the reason is kept even in a scene without the message label.
    GetEngine().GetLog().Write("Level " + std::to_string(Level) + " of " +
                               std::string(DifficultyName(Diff)) + " cannot be played: " + reason);
    if (GameFieldPanel != nullptr) {
        GameFieldPanel->SetActive(false);
    }
    if (levelMessage != nullptr) {
        SetText(levelMessage, "This level cannot be opened.\n\n" + reason);
        levelMessage->Object().SetActive(true);
    }
}

// The candidates and the search run where the program chose, never inside this frame.
void Game::FillPathOptions() {
    platform::Log* log = platform::InstalledServices().log;
    if (log == nullptr) {
        log = &GetEngine().GetLog();
    }
    // The callback holds the log and not the screen, because the search may still write a line
    // after the screen has gone.
    Analysis = std::make_shared<LevelAnalysis>(
        LevelField, PathOptions, Solutions, [log](const std::string& line) { log->Write(line); });
    const bool started = platform::Background().Start(
        [analysis = Analysis](std::chrono::steady_clock::time_point deadline) {
            return analysis->Resume(deadline);
        });
    if (!started) {
        // Without its background work the level is still playable, only without hints.
        Analysis->Abandon("No hints for this level: its solutions cannot be sought here");
    }
}

void Game::SetFieldScale() {
    // Without a scale for this difficulty the panel keeps the one from the scene.
    if (const std::optional<float> scale = FieldScale(Diff); scale && GameFieldPanel != nullptr) {
        GameFieldPanel->SetLocalScale({*scale, *scale, 0});
    }
}

}  // namespace corvela
