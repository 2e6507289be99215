#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/Board.h"
#include "model/CandidatePaths.h"
#include "model/Difficulty.h"
#include "model/Field.h"
#include "model/LevelAnalysis.h"
#include "model/Path.h"
#include "model/Point.h"
#include "model/SolutionList.h"
#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "services/OnlineState.h"
#include "shell/HintPanelScreen.h"

namespace corvela::engine {
class ComponentRegistry;
class GameObject;
}  // namespace corvela::engine

namespace corvela::ui {
class Label;
}

namespace corvela {

class Cell;

// The play screen: builds the field of one level, keeps the player's paths, and leads to the
// completion panel and out of the screen. The static members are the play state, which
// outlives the scene; the instance members are the scene's objects.
class Game : public HintPanelScreen {
  public:
    template <class T>
    using Grid = std::vector<std::vector<T>>;  // [row][column]

    // The play state.
    static inline Grid<engine::GameObject*> GameField;
    static inline Grid<Cell*> GameFieldCells;
    static inline Grid<std::int32_t> GameFieldSolution;
    static inline std::int32_t FieldSize = 6;
    static inline std::int32_t PairCount = 0;
    static inline std::int32_t Level = 1;
    static inline std::int32_t MoveCount = 0;
    // The puzzle's state: the level's cells with the paths on them, and the stroke being drawn.
    // The rules (model/PlayRules.h) judge every touch on these two; the cells only draw them.
    static inline Board board;
    static inline Trail trail;
    // Mirrors of the trail under the play state's names: its cells as "rc" (row digit, column
    // digit), their values, and the path it would record (none while nothing is drawn).
    static inline std::vector<std::string> LettersUsed;
    static inline std::vector<std::string> CooUsed;
    static inline std::vector<std::shared_ptr<const Path>>& Paths = board.paths;
    static inline std::vector<Point> OpenedCells;
    // Shared with the level's analysis, which fills PathOptions and appends to Solutions,
    // on a worker thread or in slices of the frames.
    static inline std::shared_ptr<PathOptionList> PathOptions = std::make_shared<PathOptionList>();
    static inline std::shared_ptr<SolutionList> Solutions = std::make_shared<SolutionList>();
    static inline std::shared_ptr<const Path> cPath;
    static inline Game* instance = nullptr;
    static inline Cell* StartCell = nullptr;
    static inline Difficulty Diff = Difficulty::Classic5;
    static inline bool uiLocked = false;
    static inline bool& InternetChecked = OnlineState::InternetChecked;
    static inline bool& Internet = OnlineState::Internet;
    static inline std::int32_t tutStep = 1;
    // The depth of the deck piece a path along a bridge comes on by; the one it goes off by
    // lies one over it, both over the blank deck.
    static inline std::int32_t bridgeDepth = 4;
    static inline const float showPathSpeed = 0.15f;
    static inline bool IsGreedyMode = false;

    // The level as the model reads it, for the candidates and the search.
    static inline std::shared_ptr<const Field> LevelField;
    static inline std::shared_ptr<LevelAnalysis> Analysis;
    // A level designer's file, read instead of the packaged level when set.
    static inline std::optional<std::filesystem::path> LevelFile;

    // Scene objects.
    engine::GameObject* CellPrefab = nullptr;
    engine::GameObject* GameFieldPanel = nullptr;
    engine::GameObject* MainPanel = nullptr;
    engine::GameObject* Step1 = nullptr;
    engine::GameObject* Step2 = nullptr;
    engine::GameObject* Step3 = nullptr;
    engine::GameObject* Step4 = nullptr;
    engine::GameObject* Step5 = nullptr;
    engine::GameObject* Step6 = nullptr;
    engine::GameObject* hintBtn = nullptr;
    engine::GameObject* CompletePanel = nullptr;
    engine::GameObject* Stars = nullptr;
    engine::GameObject* Stars1 = nullptr;
    engine::GameObject* Stars2 = nullptr;
    engine::GameObject* Stars3 = nullptr;
    engine::GameObject* RatePanel = nullptr;
    ui::Label* hintCountLbl = nullptr;
    ui::Label* levelLabel = nullptr;
    ui::Label* sizeLabel = nullptr;
    ui::Label* pathCountLabel = nullptr;
    ui::Label* moveCountLabel = nullptr;
    ui::Label* pathsLbl = nullptr;
    ui::Label* movesLbl = nullptr;
    ui::Label* completeLbl = nullptr;
    ui::Label* tut1 = nullptr;
    ui::Label* tut2 = nullptr;
    ui::Label* tut3 = nullptr;
    ui::Label* tut4 = nullptr;
    ui::Label* rateText = nullptr;
    ui::Label* never = nullptr;
    ui::Label* later = nullptr;
    ui::Label* rate = nullptr;
    // Shown instead of the field when the level file cannot be read.
    ui::Label* levelMessage = nullptr;
    std::vector<engine::Color> Colors;
    engine::Color bgColor;

    bool back = false;
    bool hintBtnTweened = false;

    Game() = default;
    Game(const Game&) = default;
    ~Game() override;

    void Start() override;
    void FixedUpdate() override;
    // Only while the hint button waits for the search's first solution.
    bool WantsFrames() const override;
    void OnBackKey() override { OnBack(); }

    // Screen lifecycle and navigation.
    void SetResolution();
    void OnBack();
    void OnAlphaFinished();
    void OnRestart();
    void OnNext();
    void OnPlayAgain();
    void TestNext();

    // The tutorial of the first level.
    void OnOkStep1();
    void ShowStep3();
    void OnOkStep3();
    void ShowStep5();
    void OnOkStep5();
    void OnOkStep6();

    // The field.
    static std::int32_t GetFieldSize();
    void CreateField();
    // False, with the reason shown and logged, when the level file cannot be read.
    bool FillField();
    void FillPathOptions();
    void SetFieldScale();

    // Every cell shows the board and the trail; while a hint is laid, the hint as far as it
    // has come. Called after every change of either.
    void ShowBoard();
    // Takes every path through `p` off the board.
    void DeletePath(const Point& p);
    // A stroke the player finished: a move, the path on the board, saved, maybe the level done.
    void AddPlayerPath(const Trail& drawn);
    // The trail is empty again, and its mirrors with it.
    static void ClearTrail();
    static void MirrorTrail();
    // The cell's counts of paths ending there, as the board counts them.
    static void MirrorCounts(const Point& p);
    static void MirrorAllCounts();
    void UpdatePathCount();
    void UpdateMoveCount();

    // Hints: one correct path drawn cell by cell from the best-fitting solution.
    void OnHintMode();
    engine::Routine ShowPath();
    // The solved board stays in view a moment, its paths pulsing once, before the completion
    // panel comes over it (the panel's slide waits as long, by its delay in the scene).
    engine::Routine ShowSolvedBoard();
    static constexpr float kSolvedBoardSeconds = 0.45f;

    // The saved game of the difficulty. It belongs to level "Done" + 1, the one level that
    // can be half-played in order: no other level writes or deletes it.
    static bool OwnsSavedGame();
    static void SaveGame();
    void LoadSave();
    void ShowPathNoDelay();

    // Completion.
    std::int32_t GetStarsCount();
    void CheckCompletion();
    void OnComplete();
    void OnRateOk();
    void OnRateLater();
    void OnRateNever();
    void OnRate();

    // Colors[index], or a colour of the list for a number beyond it.
    const engine::Color& PathColor(std::int32_t index) const;
    static Cell& CellAt(const Point& p);

    static void Register(engine::ComponentRegistry& registry);

  protected:
    ui::Label* HintLabel() const override { return hintCountLbl; }
    bool PanelLocked() const override { return uiLocked; }
    bool KeepsFog() const override { return board.Complete(); }

  private:
    // What the cells show: the board and the trail, or, while a hint is laid, the board
    // without it and the hint's cells shown so far as a stroke.
    std::pair<Board, Trail> Shown() const;

    // The cells of the board's last path shown so far, while a hint is laid.
    std::optional<std::size_t> hintLaid;

    void ResetPlayState();
    void PlaceHintPath();
    void StartTutorial();
    void LeaveTutorialStep(std::int32_t step);
    void SetTexts();
    void ShowLevelMessage(const std::string& reason);
    void SetUpHorizontalBridge(std::int32_t r, std::int32_t c);
    void SetUpVerticalBridge(std::int32_t r, std::int32_t c);
    bool SavedGameBelongsHere() const;
    // The analysis of this level is told to stop and forgotten; nobody waits for it.
    static void AbandonSearch();
    void LoadSceneAndLeave(std::string_view scene);
};

}  // namespace corvela
