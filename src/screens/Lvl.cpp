/*
 * Hands the chosen level to the play screen through Game's static fields, then has the level
 * selection fade out and load it.
 */
#include "screens/Lvl.h"

#include <string>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Label.h"
#include "play/Game.h"
#include "screens/Levels.h"
#include "shell/PlayEffect.h"
#include "shell/ScreenFrame.h"

namespace corvela {

void Lvl::Start() {
    if (lbl != nullptr) {
        // Levels::LoadLevels has already written this number for the buttons it makes; both take
        // it from value.
        lbl->SetText(std::to_string(value));
    }
}

void Lvl::OnPlay() {
    PlayEffect(&Sound::PlayButton);
    Game::Diff = Levels::Diff;
    Game::Level = value;
    // A level chosen here is a shipped one, even in a run started on a designer's file.
    Game::LevelFile.reset();
    Levels* screen = Levels::instance;
    if (screen == nullptr) {
        return;
    }
    // The direction comes first because OnAlphaFinished reads it, either when the fade ends or
    // from the direct call below, which changes the scene when FadeOut returns false.
    screen->direction = 1;
    if (!FadeOut(screen->MainPanel)) {
        screen->OnAlphaFinished();
    }
}

void Lvl::Register(engine::ComponentRegistry& registry) {
    registry.Add<Lvl>("Lvl")
        .Member("value", &Lvl::value)
        .Member("lbl", &Lvl::lbl)
        .Member("lockGo", &Lvl::lockGo)
        .Member("star1", &Lvl::star1)
        .Member("star2", &Lvl::star2)
        .Member("star3", &Lvl::star3);
    registry.Handler("Lvl.OnPlay", &Lvl::OnPlay);
}

}  // namespace corvela
