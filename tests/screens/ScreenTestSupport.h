#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>

#include "play/PlayTestSupport.h"
#include "screens/Levels.h"
#include "screens/Map.h"

namespace corvela::testing {

// The selection screens on the headless engine, with the play screen's roles and helpers, so
// that a test can walk from one screen into the next.
class ScreenTest : public PlayScreenTest {
  protected:
    // Longer than any fade of the screens.
    static constexpr double kFade = 0.5;

    using PlayScreenTest::PlayScreenTest;

    // Loads the scene and lets its fade-in end.
    void Enter(std::string_view scene) {
        backend.Engine().LoadScene(std::string(scene));
        backend.Advance(kFade);
    }

    // Taps the named control and lets what it starts (a fade, a slide) end.
    void Choose(std::string_view name) {
        ASSERT_TRUE(backend.Tap(name)) << "no object '" << name << "'";
        backend.Advance(kFade);
    }

    std::string SceneName() { return backend.Engine().SceneName(); }

    int ButtonSounds() {
        const auto clips = PlayedClips();
        return static_cast<int>(std::count(clips.begin(), clips.end(), "sounds/button"));
    }

    static std::string Text(const ui::Label* label) {
        return label != nullptr ? label->Text() : "(no label)";
    }

    Map& TheMap() { return *Map::instance; }
    Levels& TheLevels() { return *Levels::instance; }
};

}  // namespace corvela::testing
