#include <gtest/gtest.h>

#include <string>

#include "ScreenTestSupport.h"
#include "platform/engine/Camera.h"
#include "platform/ui/Panel.h"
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

}  // namespace
}  // namespace corvela::testing
