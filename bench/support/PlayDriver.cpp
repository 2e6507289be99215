/*
 * Plays a solved level through the engine's touch input. FirstSolution waits for the analysis held
 * in Game's statics and turns the first solution into lists of cells; DrawAllButOnePath sends
 * these as touches, and LastSolutionPath returns the final list. The play screen must therefore be
 * open before either is called.
 */
#include "PlayDriver.h"

#include <chrono>

#include "play/Game.h"

namespace corvela::bench {

namespace {

std::vector<Point> Cells(const Path& path) {
    std::vector<Point> cells{path.startPoint};
    cells.insert(cells.end(), path.midPoints.begin(), path.midPoints.end());
    return cells;
}

std::vector<std::vector<Point>> FirstSolution() {
    // No analysis, or one still running after ten seconds, gives the same empty result as a level
    // without solutions.
    if (!Game::Analysis || !Game::Analysis->WaitUntilFinished(std::chrono::seconds(10))) {
        return {};
    }
    const auto solutions = Game::Solutions->Snapshot();
    if (solutions.empty()) {
        return {};
    }
    std::vector<std::vector<Point>> paths;
    for (const auto& path : solutions.front()->Paths) {
        paths.push_back(Cells(*path));
    }
    return paths;
}

}  // namespace

void TouchCell(engine::Engine& engine, engine::TouchEvent::Phase phase, const Point& cell) {
    const engine::GameObject& object =
        *Game::GameField[static_cast<std::size_t>(cell.X)][static_cast<std::size_t>(cell.Y)];
    engine.Touch({phase, 0, engine.CurrentView().WorldToScreen(object.WorldPosition().xy())});
}

bool DrawAllButOnePath(engine::Engine& engine, const std::function<void()>& frame) {
    const auto paths = FirstSolution();
    if (paths.empty()) {
        return false;
    }
    using Phase = engine::TouchEvent::Phase;
    // Writing i + 1 < size leaves out the last path: with five paths, 0 to 3 are drawn.
    for (std::size_t i = 0; i + 1 < paths.size(); ++i) {
        TouchCell(engine, Phase::Down, paths[i].front());
        for (std::size_t j = 1; j < paths[i].size(); ++j) {
            TouchCell(engine, Phase::Move, paths[i][j]);
        }
        TouchCell(engine, Phase::Up, paths[i].back());
        frame();
    }
    return true;
}

std::vector<Point> LastSolutionPath() {
    auto paths = FirstSolution();
    return paths.empty() ? std::vector<Point>{} : paths.back();
}

}  // namespace corvela::bench
