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
// as wide.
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
    ::testing::Values(FrameCase{"map", 1080, 2160, 1.15f}, FrameCase{"map", 1080, 2159, 1.0f},
                      FrameCase{"map", 480, 854, 1.0f}, FrameCase{"levels", 1080, 2160, 1.15f},
                      FrameCase{"levels", 720, 1600, 1.15f}, FrameCase{"levels", 540, 960, 1.0f},
                      FrameCase{"menu", 1080, 2160, 1.15f}, FrameCase{"menu", 1080, 2159, 1.0f},
                      FrameCase{"menu", 480, 854, 1.0f}));

}  // namespace
}  // namespace corvela::testing
