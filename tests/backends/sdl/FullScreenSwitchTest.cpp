/*
 * Toggles a real SDL window on the dummy video driver in and out of full screen and checks its
 * flags and place after each step. The switch asks a callback whether a window manager runs: with
 * one it uses SDL's own full screen, without one it stretches the window over the display. The
 * tests set that answer through one flag in the fixture, which can change between two toggles.
 */
#include <gtest/gtest.h>

#include "DummyVideo.h"
#include "sdl/FullScreenSwitch.h"
#include "sdl/SdlHandles.h"
#include "sdl/SdlLibraries.h"

namespace corvela::backends {
namespace {

SDL_Rect PlaceOf(SDL_Window& window) {
    SDL_Rect place{};
    SDL_GetWindowPosition(&window, &place.x, &place.y);
    SDL_GetWindowSize(&window, &place.w, &place.h);
    return place;
}

void ExpectPlace(SDL_Window& window, const SDL_Rect& expected) {
    const SDL_Rect place = PlaceOf(window);
    EXPECT_EQ(place.x, expected.x);
    EXPECT_EQ(place.y, expected.y);
    EXPECT_EQ(place.w, expected.w);
    EXPECT_EQ(place.h, expected.h);
}

class FullScreenSwitchTest : public ::testing::Test {
  protected:
    FullScreenSwitchTest() {
        window.reset(SDL_CreateWindow("switch", kWindowed.x, kWindowed.y, kWindowed.w, kWindowed.h,
                                      SDL_WINDOW_RESIZABLE));
        SDL_GetDisplayBounds(0, &display);
    }

    bool SdlFullScreen() const {
        return (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN) != 0;
    }

    static constexpr SDL_Rect kWindowed{30, 40, 480, 854};
    // The order of these members matters: the hint has to be set before SDL picks its video
    // driver, and destruction in reverse closes the window before SDL shuts down.
    DummyVideo video;
    SdlLibraries libraries{SDL_INIT_VIDEO};
    WindowHandle window;
    SDL_Rect display{};
    bool managerRuns = false;
    // Captures the fixture and reads managerRuns at each call, so a test can change the answer
    // after construction.
    FullScreenSwitch fullScreen{[this](SDL_Window&) { return managerRuns; }};
};

TEST_F(FullScreenSwitchTest, WithNoManagerTheWindowItselfCoversTheDisplayAndComesBack) {
    ASSERT_NE(window, nullptr) << SDL_GetError();
    // Makes sure that covering the display really changes the window's size.
    ASSERT_GT(display.w, kWindowed.w);

    fullScreen.Toggle(*window);
    EXPECT_TRUE(fullScreen.IsFull(*window));
    EXPECT_FALSE(SdlFullScreen()) << "nobody would grant SDL's full screen";
    ExpectPlace(*window, display);

    fullScreen.Toggle(*window);
    EXPECT_FALSE(fullScreen.IsFull(*window));
    ExpectPlace(*window, kWindowed);
}

TEST_F(FullScreenSwitchTest, WithAManagerSdlsFullScreenIsAskedForAndLeft) {
    ASSERT_NE(window, nullptr) << SDL_GetError();
    managerRuns = true;

    fullScreen.Toggle(*window);
    EXPECT_TRUE(SdlFullScreen());
    EXPECT_TRUE(fullScreen.IsFull(*window));

    // Putting the window back is then the manager's part, which the dummy driver has none of.
    fullScreen.Toggle(*window);
    EXPECT_FALSE(SdlFullScreen());
    EXPECT_FALSE(fullScreen.IsFull(*window));
}

// The way out is the way in, even when a manager started or quit in between.
TEST_F(FullScreenSwitchTest, LeavingUndoesWhatEnteringDidWhateverTheManagerDoesMeanwhile) {
    ASSERT_NE(window, nullptr) << SDL_GetError();
    struct Case {
        bool managerOnEntry;
    };
    for (const Case& c : {Case{false}, Case{true}}) {
        SCOPED_TRACE(c.managerOnEntry ? "entered with a manager" : "entered without one");
        managerRuns = c.managerOnEntry;
        fullScreen.Toggle(*window);
        // The answer is reversed before leaving: entered with no manager, the window has to get
        // its 480 by 854 back although a manager now runs.
        managerRuns = !c.managerOnEntry;
        fullScreen.Toggle(*window);
        EXPECT_FALSE(SdlFullScreen());
        EXPECT_FALSE(fullScreen.IsFull(*window));
        if (!c.managerOnEntry) {
            ExpectPlace(*window, kWindowed);
        }
    }
}

TEST_F(FullScreenSwitchTest, AWindowMovedWhileWindowedComesBackToItsNewPlace) {
    ASSERT_NE(window, nullptr) << SDL_GetError();
    // Differs from kWindowed in all four numbers, so a switch that kept the place from the
    // window's creation would fail here.
    const SDL_Rect moved{70, 20, 600, 500};
    SDL_SetWindowPosition(window.get(), moved.x, moved.y);
    SDL_SetWindowSize(window.get(), moved.w, moved.h);

    fullScreen.Toggle(*window);
    ExpectPlace(*window, display);
    fullScreen.Toggle(*window);
    ExpectPlace(*window, moved);
}

}  // namespace
}  // namespace corvela::backends
