#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "../../backends/ScratchDirectory.h"
#include "ScreenshotGame.h"

namespace corvela::desktop {
namespace {

using backends::Rgb;

DesktopFiles Files() {
    return {CORVELA_ASSETS_DIR, CORVELA_FONT_FILE};
}

int Distance(const Rgb& a, const Rgb& b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

// The real splash, headless. The data folder points at a scratch folder so that the log
// goes there and nothing of the player's is touched.
class ScreenshotGameTest : public ::testing::Test {
  protected:
    ScreenshotGameTest() { setenv("CORVELA_DATA_DIR", folder.Path().c_str(), 1); }
    ~ScreenshotGameTest() override { unsetenv("CORVELA_DATA_DIR"); }

    test_support::ScratchDirectory folder;
};

TEST_F(ScreenshotGameTest, TheSplashShowsItsArtAndTextOverTheBackground) {
    ScreenshotGame game({540, 960}, Files(), "splash");
    game.Advance(0.4);
    const backends::SurfaceTarget& picture = game.Picture();
    // The corners show the background; the text and the logo stand out from what is around
    // them, where the loading text and the title are.
    const Rgb corner = picture.PixelAt(2, 2);
    EXPECT_LT(Distance(corner, {0x14, 0x1A, 0x29}), 40);
    int bright = 0;
    for (int y = 820; y < 860; ++y) {  // "Loading..." at 300 units below the centre
        for (int x = 150; x < 390; ++x) {
            bright += Distance(picture.PixelAt(x, y), corner) > 200 ? 1 : 0;
        }
    }
    EXPECT_GT(bright, 150);
    int colourful = 0;
    for (int y = 320; y < 440; ++y) {  // the logo's path, 110 units above the centre
        for (int x = 110; x < 430; ++x) {
            const Rgb c = picture.PixelAt(x, y);
            colourful += std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) > 100 ? 1 : 0;
        }
    }
    EXPECT_GT(colourful, 2000);
}

TEST_F(ScreenshotGameTest, TheSameRunGivesTheSamePicture) {
    ScreenshotGame first({270, 480}, Files(), "splash");
    ScreenshotGame second({270, 480}, Files(), "splash");
    first.Advance(0.3);
    second.Advance(0.3);
    for (int y = 0; y < 480; ++y) {
        for (int x = 0; x < 270; ++x) {
            ASSERT_EQ(first.Picture().PixelAt(x, y), second.Picture().PixelAt(x, y))
                << x << "," << y;
        }
    }
}

TEST_F(ScreenshotGameTest, AnUnknownSceneIsAnError) {
    EXPECT_THROW(ScreenshotGame({100, 100}, Files(), "no-such-scene"), std::runtime_error);
}

TEST_F(ScreenshotGameTest, TheProgramWritesTheScreenshotItIsAskedFor) {
    const std::string file = (folder / "shot.png").string();
    const std::string command = std::string("'") + CORVELA_PROGRAM +
                                "' --screen 216x384 --time 0.2" + " --screenshot '" + file +
                                "' --data-dir '" + folder.Path().string() + "' > /dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    backends::SurfaceHandle loaded(IMG_Load(file.c_str()));
    ASSERT_TRUE(loaded) << IMG_GetError();
    EXPECT_EQ(loaded->w, 216);
    EXPECT_EQ(loaded->h, 384);
}

// The play screen's options reach the program: a shipped level opens, a wrong one is a usage
// error before any window or store is touched.
TEST_F(ScreenshotGameTest, TheProgramOpensTheLevelItIsAskedFor) {
    const struct {
        const char* options;
        int exitCode;
    } cases[] = {
        {"--level Bridges6 12", 0},
        {"--level Greedy8 50 --scene game", 0},
        {"--level Classic9 1", 2},
        {"--level Classic5 0", 2},
        {"--level-file no-such-file --diff Classic5", 0},  // the screen says it cannot be read
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options);
        const std::string file = (folder / "level.png").string();
        const std::string command = std::string("'") + CORVELA_PROGRAM + "' " + c.options +
                                    " --screen 216x384 --time 0.2 --screenshot '" + file +
                                    "' --data-dir '" + folder.Path().string() +
                                    "' > /dev/null 2>&1";
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), c.exitCode);
    }
}

}  // namespace
}  // namespace corvela::desktop
