/*
 * Runs hand-made SDL mouse and finger events through the gesture filter and compares the touches
 * that come out. One kind of device owns a gesture from its first press to its last release, and
 * events of the other kind are dropped meanwhile, so one physical touch reported twice counts
 * once. The filter remembers what is down between events, so the order within each list matters,
 * and the fixture gives each test a new filter.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "sdl/GestureFilter.h"

namespace corvela::backends {
namespace {

using Phase = engine::TouchEvent::Phase;

// The position is in window coordinates. The which argument tells a real mouse, 0 here, from
// SDL_TOUCH_MOUSEID, which marks mouse events SDL makes from touches.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event event{};
    event.type = type;
    event.button.type = type;
    event.button.which = which;
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
    return event;
}

SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.type = SDL_MOUSEMOTION;
    event.motion.which = which;
    event.motion.x = x;
    event.motion.y = y;
    return event;
}

// Finger positions are shares of the window from 0 to 1, not coordinates as for the mouse, so they
// scale by the drawable's size alone: 0.5 across 800 pixels is 400.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.type = type;
    event.tfinger.touchId = 1;
    event.tfinger.fingerId = id;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

// A flat copy of a touch event that the matchers can compare and print. Equality is exact on the
// floats, so the tests expect only values that scale without rounding.
struct Touch {
    Phase phase;
    int finger;
    float x;
    float y;

    friend bool operator==(const Touch&, const Touch&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Touch& t) {
        return out << static_cast<int>(t.phase) << "/" << t.finger << "@" << t.x << "," << t.y;
    }
};

// A window 400x300 in window coordinates with a drawable of 800x600 pixels.
class GestureFilterTest : public ::testing::Test {
  protected:
    // Both axes scale by 2, so the mouse at (10, 20) comes out at (20, 40).
    GestureFilterTest() { filter.SetGeometry(400, 300, 800, 600); }

    // Keeps only the events the filter turns into a touch; a dropped event leaves no trace in the
    // result. What is down carries over to the next call within the same test.
    std::vector<Touch> Feed(const std::vector<SDL_Event>& events) {
        std::vector<Touch> touches;
        for (const SDL_Event& event : events) {
            if (const auto touch = filter.Map(event)) {
                touches.push_back({touch->phase, touch->finger, touch->pixels.x, touch->pixels.y});
            }
        }
        return touches;
    }

    GestureFilter filter;
};

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST_F(GestureFilterTest, TheLeftButtonPressDragReleaseIsOneFingerInPixels) {
    EXPECT_THAT(Feed({MouseMotion(5, 5),  // hovering is no touch
                      MouseButton(SDL_MOUSEBUTTONDOWN, 10, 20), MouseMotion(30, 40),
                      MouseButton(SDL_MOUSEBUTTONUP, 50, 60), MouseMotion(70, 80)}),
                ElementsAre(Touch{Phase::Down, 0, 20, 40}, Touch{Phase::Move, 0, 60, 80},
                            Touch{Phase::Up, 0, 100, 120}));
}

TEST_F(GestureFilterTest, OtherButtonsAndMouseEventsMadeFromFingersAreNoTouch) {
    EXPECT_THAT(Feed({MouseButton(SDL_MOUSEBUTTONDOWN, 10, 20, SDL_BUTTON_RIGHT),
                      MouseButton(SDL_MOUSEBUTTONUP, 10, 20, SDL_BUTTON_RIGHT),
                      MouseButton(SDL_MOUSEBUTTONDOWN, 10, 20, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
                      MouseMotion(30, 40, SDL_TOUCH_MOUSEID),
                      MouseButton(SDL_MOUSEBUTTONUP, 30, 40, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)}),
                IsEmpty());
}

TEST_F(GestureFilterTest, FingersArriveInPixelsOfTheDrawable) {
    EXPECT_THAT(Feed({Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f),
                      Finger(SDL_FINGERMOTION, 7, 0.75f, 0.5f), Finger(SDL_FINGERUP, 7, 1, 1)}),
                ElementsAre(Touch{Phase::Down, 0, 400, 150}, Touch{Phase::Move, 0, 600, 300},
                            Touch{Phase::Up, 0, 800, 600}));
}

// The finger goes down first, so the mouse press and motion are dropped. The mouse release comes
// after the gesture but has no accepted press to end, and only the press at (1, 1) starts a new
// touch.
TEST_F(GestureFilterTest, AFingerGestureIgnoresTheMouseUntilItEnds) {
    EXPECT_THAT(
        Feed({Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f),
              MouseButton(SDL_MOUSEBUTTONDOWN, 200, 150),  // the same touch as a mouse
              MouseMotion(210, 150), Finger(SDL_FINGERUP, 7, 0.5f, 0.5f),
              MouseButton(SDL_MOUSEBUTTONUP, 210, 150), MouseButton(SDL_MOUSEBUTTONDOWN, 1, 1)}),
        ElementsAre(Touch{Phase::Down, 0, 400, 300}, Touch{Phase::Up, 0, 400, 300},
                    Touch{Phase::Down, 0, 2, 2}));
}

TEST_F(GestureFilterTest, AMouseGestureIgnoresFingersUntilItEnds) {
    EXPECT_THAT(
        Feed({MouseButton(SDL_MOUSEBUTTONDOWN, 100, 100),
              Finger(SDL_FINGERDOWN, -1, 0.25f, 0.33f),  // SDL's finger made from the mouse
              Finger(SDL_FINGERMOTION, -1, 0.3f, 0.33f), Finger(SDL_FINGERUP, -1, 0.3f, 0.33f),
              MouseButton(SDL_MOUSEBUTTONUP, 120, 100), Finger(SDL_FINGERDOWN, 3, 0, 0)}),
        ElementsAre(Touch{Phase::Down, 0, 200, 200}, Touch{Phase::Up, 0, 240, 200},
                    Touch{Phase::Down, 0, 0, 0}));
}

// Finger 40 gets number 0 and 41 gets 1. When 40 lifts, 0 is free again and goes to finger 42,
// while 41 keeps 1. The first mouse press is dropped because 41 is still down; the second comes
// with no finger left and counts.
TEST_F(GestureFilterTest, ASecondFingerGetsTheNextNumberAndTheGestureEndsWithTheLast) {
    EXPECT_THAT(Feed({Finger(SDL_FINGERDOWN, 40, 0, 0), Finger(SDL_FINGERDOWN, 41, 0.5f, 0.5f),
                      Finger(SDL_FINGERUP, 40, 0, 0), MouseButton(SDL_MOUSEBUTTONDOWN, 1, 1),
                      Finger(SDL_FINGERDOWN, 42, 0, 0), Finger(SDL_FINGERUP, 41, 0.5f, 0.5f),
                      Finger(SDL_FINGERUP, 42, 0, 0), MouseButton(SDL_MOUSEBUTTONDOWN, 1, 1)}),
                ElementsAre(Touch{Phase::Down, 0, 0, 0}, Touch{Phase::Down, 1, 400, 300},
                            Touch{Phase::Up, 0, 0, 0}, Touch{Phase::Down, 0, 0, 0},
                            Touch{Phase::Up, 1, 400, 300}, Touch{Phase::Up, 0, 0, 0},
                            Touch{Phase::Down, 0, 2, 2}));
}

TEST_F(GestureFilterTest, UnknownFingersMoveAndLiftNothing) {
    EXPECT_THAT(Feed({Finger(SDL_FINGERMOTION, 5, 0, 0), Finger(SDL_FINGERUP, 5, 0, 0)}),
                IsEmpty());
}

TEST_F(GestureFilterTest, CancelReleasesWhatIsDownWhereItLastWas) {
    Feed({MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10), MouseMotion(20, 30)});
    const std::vector<engine::TouchEvent> releases = filter.Cancel();
    ASSERT_EQ(releases.size(), 1U);
    EXPECT_EQ(releases[0].phase, Phase::Up);
    EXPECT_EQ(releases[0].pixels, (engine::Vec2{40, 60}));
    // The first Cancel has already released the press, so a second finds nothing down.
    EXPECT_TRUE(filter.Cancel().empty());
    // The mouse's own release afterwards is no second one.
    EXPECT_THAT(Feed({MouseButton(SDL_MOUSEBUTTONUP, 20, 30)}), IsEmpty());

    Feed({Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f)});
    EXPECT_EQ(filter.Cancel().size(), 1U);
    EXPECT_THAT(Feed({Finger(SDL_FINGERUP, 1, 0.5f, 0.5f)}), IsEmpty());
}

}  // namespace
}  // namespace corvela::backends
