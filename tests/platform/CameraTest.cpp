/*
 * Checks how a View relates screen pixels to world units, and which camera the engine builds its
 * view from. A View holds a camera position, an orthographic size and the screen's pixel size; the
 * tests first exercise it alone and then through the engine. World y grows upward while pixel y
 * grows downward, so vertical signs flip in both conversions.
 */
#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "platform/engine/Camera.h"
#include "platform/engine/View.h"

namespace corvela::testing {
namespace {

using engine::Vec2;
using engine::View;

struct ViewCase {
    const char* name;
    float size;
    float pixelsWide;
    float pixelsHigh;
    float unitsWide;
    float unitsHigh;
};

class ViewSizeTest : public ::testing::TestWithParam<ViewCase> {};

TEST_P(ViewSizeTest, HeightIs800UnitsPerSizeAndWidthFollowsTheScreen) {
    const ViewCase& c = GetParam();
    const View view{{}, c.size, c.pixelsWide, c.pixelsHigh};
    EXPECT_FLOAT_EQ(view.Height(), c.unitsHigh);
    EXPECT_FLOAT_EQ(view.Width(), c.unitsWide);
}

// Height is 800 times the size, and width is that height times the screen's aspect ratio.
// TallPhone gives 800 * 1.15 = 920 high and 920 * 1080 / 2160 = 460 wide.
INSTANTIATE_TEST_SUITE_P(
    Screens, ViewSizeTest,
    ::testing::Values(ViewCase{"Phone", 1, 1080, 1920, 450, 800},
                      ViewCase{"TallPhone", 1.15f, 1080, 2160, 460, 920},
                      ViewCase{"SmallScreen", 1, 480, 854, 384000.0f / 854, 800},
                      ViewCase{"Landscape", 1, 1920, 1080, 1536000.0f / 1080, 800}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(ViewTest, PixelsAndUnitsConvertBothWays) {
    const View view{{}, 1, 1080, 1920};  // 2.4 pixels per unit
    const Vec2 centre = view.ScreenToWorld({540, 960});
    EXPECT_FLOAT_EQ(centre.x, 0);
    EXPECT_FLOAT_EQ(centre.y, 0);
    const Vec2 topLeft = view.ScreenToWorld({0, 0});
    // 1080 pixels at 2.4 per unit are 450 units, so the left edge lies 225 left of the centre.
    EXPECT_FLOAT_EQ(topLeft.x, -225);
    EXPECT_FLOAT_EQ(topLeft.y, 400);
    const Vec2 pixel = view.WorldToScreen({100, -50});
    // 100 units are 240 pixels to the right; 50 units down are 120 pixels further down the screen.
    EXPECT_FLOAT_EQ(pixel.x, 540 + 240);
    EXPECT_FLOAT_EQ(pixel.y, 960 + 120);
    const Vec2 back = view.ScreenToWorld(pixel);
    EXPECT_NEAR(back.x, 100, 1e-4);
    EXPECT_NEAR(back.y, -50, 1e-4);
}

TEST(ViewTest, AMovedCameraMovesWhatThePixelsShow) {
    const View view{{500, 100}, 1.15f, 1080, 2160};  // 920 units high: 2.347 pixels per unit
    const Vec2 centre = view.ScreenToWorld({540, 1080});
    EXPECT_FLOAT_EQ(centre.x, 500);
    EXPECT_FLOAT_EQ(centre.y, 100);
    const Vec2 bottomRight = view.ScreenToWorld({1080, 2160});
    // The corner is half of the 460 by 920 view away from the camera's position.
    EXPECT_NEAR(bottomRight.x, 500 + 230, 1e-3);
    EXPECT_NEAR(bottomRight.y, 100 - 460, 1e-3);
}

class CameraTest : public EngineTest {};

TEST_F(CameraTest, TheEngineUsesTheCameraOfTheObjectNamedCamera) {
    backend.Host().SetScreenSize(1080, 2160);
    EXPECT_FLOAT_EQ(Engine().CurrentView().Height(), 800);  // no camera yet: size 1

    // A camera on an object with another name has no say, or the height would become 2400.
    Make("Other").AddComponent<engine::Camera>().SetOrthographicSize(3);
    EXPECT_FLOAT_EQ(Engine().CurrentView().Height(), 800);

    auto& camera = Make("Camera").AddComponent<engine::Camera>();
    EXPECT_FLOAT_EQ(camera.OrthographicSize(), 1);
    camera.SetOrthographicSize(1.15f);
    // The new size shows at once, without a frame in between.
    const View view = Engine().CurrentView();
    EXPECT_FLOAT_EQ(view.Height(), 920);
    EXPECT_FLOAT_EQ(view.Width(), 460);
    EXPECT_FLOAT_EQ(view.screenWidth, 1080);
    EXPECT_FLOAT_EQ(view.screenHeight, 2160);
}

}  // namespace
}  // namespace corvela::testing
