#include <gtest/gtest.h>

#include <string>

#include "ScreenTestSupport.h"
#include "platform/engine/Camera.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "services/Localizations.h"
#include "shell/ScreenFrame.h"

namespace corvela::testing {
namespace {

struct FrameCase {
    const char* scene;
    int width;
    int height;
    float cameraSize;
};

void PrintTo(const FrameCase& c, std::ostream* out) {
    *out << c.scene << " " << c.width << "x" << c.height;
}

class SelectionFrame : public ScreenTest, public ::testing::WithParamInterface<FrameCase> {};

// The menu and both selection screens fade in and see more on screens at least twice as tall
// as wide, and, as the play screen, as much more height as keeps the whole width of the layout
// on the narrowest phones (their Back and hint buttons sit at its edges).
TEST_P(SelectionFrame, TallScreensGetTheLargerCameraAndTheScreenFadesIn) {
    const FrameCase& c = GetParam();
    backend.Host().SetScreenSize(c.width, c.height);
    Enter(c.scene);
    ASSERT_EQ(SceneName(), c.scene);
    const auto* camera = backend.Engine().Find("Camera")->GetComponent<engine::Camera>();
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), c.cameraSize);
    const auto* panel = backend.Engine().Find("MainPanel")->GetComponent<ui::Panel>();
    EXPECT_FLOAT_EQ(panel->Alpha(), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, SelectionFrame,
    ::testing::Values(FrameCase{"map", 1080, 2160, 1.15f},
                      FrameCase{"map", 1080, 2159, 2159.0f / 1080 * 450 / 800},
                      FrameCase{"map", 480, 854, 854.0f / 480 * 450 / 800},
                      FrameCase{"levels", 1080, 2160, 1.15f}, FrameCase{"levels", 720, 1600, 1.25f},
                      FrameCase{"levels", 540, 960, 1.0f}, FrameCase{"menu", 1080, 2160, 1.15f},
                      FrameCase{"menu", 1080, 2159, 2159.0f / 1080 * 450 / 800},
                      FrameCase{"menu", 480, 854, 854.0f / 480 * 450 / 800},
                      FrameCase{"menu", 1920, 1080, 1.0f}, FrameCase{"map", 1080, 2400, 1.25f},
                      FrameCase{"levels", 1080, 2340, 2340.0f / 1080 * 450 / 800},
                      FrameCase{"map", 1080, 2050, 2050.0f / 1080 * 450 / 800},
                      FrameCase{"levels", 1080, 2520, 2520.0f / 1080 * 450 / 800},
                      FrameCase{"menu", 1080, 2400, 1.25f}));

class SaveNoticeTest : public ScreenTest {
  protected:
    SaveNoticeTest() { prefs.SetInt("Tutorialed", 1); }

    void Reach(std::string_view scene) {
        if (scene == scenes::kGame) {
            Open(Difficulty::Classic5, 1);
            FinishSearch();
        } else {
            Enter(scene);
        }
        ASSERT_EQ(SceneName(), scene);
    }

    bool StripShown() {
        const engine::GameObject* strip = backend.Engine().Find("SaveStrip");
        return strip != nullptr && strip->ActiveInHierarchy();
    }
    std::string StripText() {
        const engine::GameObject* label = backend.Engine().Find("saveStripLbl");
        return label != nullptr ? Text(label->GetComponent<ui::Label>()) : "(no strip)";
    }
};

// While the store refuses writes, every screen where progress is made or seen says so, from
// the first frame after a write fails, and stops once one succeeds; a change between frames
// wakes an idle host to show it.
TEST_F(SaveNoticeTest, EveryScreenOfProgressSaysWhileWritesFail) {
    for (const std::string_view scene :
         {scenes::kMenu, scenes::kMap, scenes::kLevels, scenes::kGame}) {
        SCOPED_TRACE(scene);
        prefs.SetWritesFailing(false);
        Reach(scene);
        EXPECT_FALSE(StripShown());

        prefs.SetWritesFailing(true);
        EXPECT_EQ(backend.Engine().SecondsToNextFrame(), 0);
        backend.Frame();
        EXPECT_TRUE(StripShown());
        EXPECT_EQ(StripText(), Localizations::Text("cannotSaveBar"));

        prefs.SetWritesFailing(false);
        EXPECT_EQ(backend.Engine().SecondsToNextFrame(), 0);
        backend.Frame();
        EXPECT_FALSE(StripShown());

        // A screen entered while writes fail says so at once.
        prefs.SetWritesFailing(true);
        Reach(scene);
        EXPECT_TRUE(StripShown());
    }
}

class SaveNoticeLanguage : public SaveNoticeTest,
                           public ::testing::WithParamInterface<const char*> {
  protected:
    SaveNoticeLanguage() { backend.Host().SetSystemLanguage(GetParam()); }
};

TEST_P(SaveNoticeLanguage, TheNoticeIsInThePlayersLanguage) {
    prefs.SetWritesFailing(true);
    Reach(scenes::kMap);
    const std::string text = StripText();
    EXPECT_EQ(text, Localizations::Text("cannotSaveBar"));
    // Russian is written in Cyrillic: its letters start with 0xD0 or 0xD1 in UTF-8.
    EXPECT_EQ(text.find('\xD0') != std::string::npos, std::string(GetParam()) == "ru") << text;
}

INSTANTIATE_TEST_SUITE_P(Languages, SaveNoticeLanguage, ::testing::Values("en", "ru"));

}  // namespace
}  // namespace corvela::testing
