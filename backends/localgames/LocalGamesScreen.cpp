/*
 * Shows a list screen built from a template object. Show clones the template, names the clone,
 * sets its title, then clones the row pattern once per entry and lets FillRow fill each clone. No
 * pointer to the screen is kept here: its object name is how Show finds an earlier screen to
 * replace and how IsShown answers. Child objects and components that the template lacks are
 * skipped without an error.
 */
#include "localgames/LocalGamesScreen.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace corvela::backends {

namespace {

constexpr float kRowSpacing = 23;
const engine::Color kDimmed{0.50f, 0.53f, 0.58f, 1};  // not yet unlocked

void FillRow(engine::GameObject& row, const ScreenRow& content) {
    if (engine::GameObject* name = row.FindChild("GamesRowName")) {
        if (auto* label = name->GetComponent<ui::Label>()) {
            label->SetText(content.name);
            // A row that shows no mark keeps the template's colour even though its marked flag is
            // false.
            if (content.showMark && !content.marked) {
                label->SetColor(kDimmed);
            }
        }
    }
    if (engine::GameObject* value = row.FindChild("GamesRowValue")) {
        if (auto* label = value->GetComponent<ui::Label>()) {
            label->SetText(content.value);
        }
    }
    if (engine::GameObject* mark = row.FindChild("GamesRowMark")) {
        mark->SetActive(content.showMark);
        if (auto* sprite = mark->GetComponent<ui::Sprite>()) {
            sprite->SetSpriteName(std::string(content.marked ? LocalGamesScreen::kMarkedSprite
                                                             : LocalGamesScreen::kUnmarkedSprite));
        }
    }
}

}  // namespace

bool LocalGamesScreen::Show(engine::Engine& engine, std::string_view title,
                            const std::vector<ScreenRow>& rows) {
    // The earlier screen is destroyed before the template is looked up, so a call that returns
    // false has still taken it down.
    if (engine::GameObject* shown = engine.Find(kObjectName)) {
        engine.Destroy(*shown);
    }
    engine::GameObject* pattern = engine.Template(kTemplate);
    if (pattern == nullptr) {
        return false;
    }
    engine::GameObject& screen = engine.Instantiate(*pattern, nullptr);
    screen.SetName(std::string(kObjectName));

    if (engine::GameObject* heading = screen.FindChild("GamesTitle")) {
        if (auto* label = heading->GetComponent<ui::Label>()) {
            label->SetText(std::string(title));
        }
    }
    engine::GameObject* list = screen.FindChild("GamesRows");
    engine::GameObject* rowPattern = screen.FindChild("GamesRow");
    if (list != nullptr && rowPattern != nullptr) {
        for (std::size_t i = 0; i < rows.size(); ++i) {
            engine::GameObject& row = engine.Instantiate(*rowPattern, list);
            row.SetName("GamesRow" + std::to_string(i + 1));
            // Rows run downwards from the list's origin: the third one, with i = 2, sits at y =
            // -46 and is named GamesRow3.
            row.SetLocalPosition({0, -kRowSpacing * static_cast<float>(i), 0});
            // The clone is switched on whatever state the pattern has in the template.
            row.SetActive(true);
            FillRow(row, rows[i]);
        }
    }
    if (engine::GameObject* close = screen.FindChild("GamesClose")) {
        if (auto* button = close->GetComponent<ui::Button>()) {
            // The handler refers to the engine and the screen object themselves, not to locals of
            // Show, so it can run after Show has returned.
            button->Clicked().Bind([&engine, &screen] { engine.Destroy(screen); });
        }
    }
    return true;
}

bool LocalGamesScreen::IsShown(const engine::Engine& engine) {
    return engine.Find(kObjectName) != nullptr;
}

}  // namespace corvela::backends
