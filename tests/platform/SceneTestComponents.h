/*
 * Provides two components for scene files to name, and the function that makes them known to a
 * registry. A loader fills the registered members by name, and events in the files call the
 * registered handlers, which write to `calls` so that a test can read what ran and in what order.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace corvela::testing {

// A screen controller as the game writes them: members that the scene fills in by name, and
// handlers that its controls call by name.
class TestController : public engine::Component {
  public:
    engine::GameObject* MainPanel = nullptr;
    engine::GameObject* CellPrefab = nullptr;
    ui::Label* title = nullptr;
    std::vector<engine::Color> Colors;
    std::vector<engine::GameObject*> days;
    float speed = 0;
    std::int32_t count = 0;
    bool flag = false;
    std::string word;

    std::vector<std::string> calls;
    bool membersSetAtAwake = false;

    // Awake is the earliest point at which the game's code could use a member. MainPanel stands
    // for the rest, so a scene that leaves it out gives false.
    void Awake() override { membersSetAtAwake = MainPanel != nullptr; }
    void OnPlay() { calls.push_back("OnPlay"); }
    void OnAlphaFinished() { calls.push_back("OnAlphaFinished"); }
};

// A cell of the field, from a template: its parts are members, its touches handlers.
class CellView : public engine::Component {
  public:
    ui::Sprite* circle = nullptr;
    ui::Label* Lbl = nullptr;
    std::vector<std::string> calls;

    // One handler serves both ends of a touch, so a full tap adds "press" and then "release".
    void OnPress(bool press) { calls.push_back(press ? "press" : "release"); }
    void OnDragOver() { calls.push_back("over"); }
};

// The strings are what the scene and template files must spell exactly. `calls` and
// `membersSetAtAwake` are not registered, so a file cannot set them.
inline void RegisterSceneTestTypes(engine::ComponentRegistry& registry) {
    registry.Add<TestController>("TestController")
        .Member("MainPanel", &TestController::MainPanel)
        .Member("CellPrefab", &TestController::CellPrefab)
        .Member("title", &TestController::title)
        .Member("Colors", &TestController::Colors)
        .Member("days", &TestController::days)
        .Member("speed", &TestController::speed)
        .Member("count", &TestController::count)
        .Member("flag", &TestController::flag)
        .Member("word", &TestController::word);
    // A handler's name is separate from its type's: the files say "Test.OnPlay", not
    // "TestController.OnPlay".
    registry.Handler("Test.OnPlay", &TestController::OnPlay);
    registry.Handler("Test.OnAlphaFinished", &TestController::OnAlphaFinished);
    registry.Add<CellView>("CellView")
        .Member("circle", &CellView::circle)
        .Member("Lbl", &CellView::Lbl);
    registry.Handler("Cell.OnPress", &CellView::OnPress);
    registry.Handler("Cell.OnDragOver", &CellView::OnDragOver);
}

}  // namespace corvela::testing
