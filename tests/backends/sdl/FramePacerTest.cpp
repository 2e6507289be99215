/*
 * Feeds a frame pacer invented start and end times, in seconds, and checks how long it says to
 * sleep after each frame, so no test waits in real time. The pacer learns from the frames it is
 * given whether vsync really holds them back, so each test starts with a new one.
 */
#include <gtest/gtest.h>

#include "sdl/FramePacer.h"

namespace corvela::backends {
namespace {

TEST(FramePacer, TheDisplaysRateIsTakenAnd60HzWhenItIsUnknown) {
    EXPECT_DOUBLE_EQ(FramePacer(0, false).Period(), 1.0 / 60);
    EXPECT_DOUBLE_EQ(FramePacer(144, false).Period(), 1.0 / 144);
}

TEST(FramePacer, WithoutVsyncEveryFrameSleepsOutTheRestOfADisplayFrame) {
    FramePacer pacer(50, false);
    EXPECT_NEAR(pacer.AfterFrame(true, 1.0, 1.005), 0.015, 1e-9);
    EXPECT_NEAR(pacer.AfterFrame(false, 2.0, 2.001), 0.019, 1e-9);
    EXPECT_EQ(pacer.AfterFrame(true, 3.0, 3.030), 0);  // late already
}

TEST(FramePacer, AVsyncThatWaitsPacesPresentedFramesAlone) {
    FramePacer pacer(50, true);
    double at = 1.0;
    for (int frame = 0; frame < 30; ++frame) {
        EXPECT_EQ(pacer.AfterFrame(true, at, at + 0.02), 0) << "frame " << frame;
        at += 0.02;
    }
    EXPECT_TRUE(pacer.TrustsVsync());
    // A frame that draws nothing presents nothing: the timer paces it.
    EXPECT_NEAR(pacer.AfterFrame(false, at, at + 0.002), 0.018, 1e-9);
}

TEST(FramePacer, AVsyncThatReturnsAtOnceIsNoLongerTrusted) {
    FramePacer pacer(50, true);
    double at = 1.0;
    double slept = 0;
    // Each frame ends 1 ms after it starts, far short of the 20 ms period; by the fifth the timer
    // has to fill in the missing 19 ms.
    for (int frame = 0; frame < 5; ++frame) {
        slept = pacer.AfterFrame(true, at, at + 0.001);
        at += 0.001 + slept;
    }
    EXPECT_FALSE(pacer.TrustsVsync());
    EXPECT_NEAR(slept, 0.019, 1e-9);
}

TEST(FramePacer, PresentsAcrossAnIdleWaitAreNotTakenForEarlyOnes) {
    FramePacer pacer(50, true);
    for (int wait = 0; wait < 5; ++wait) {
        // The frames start only 1 ms apart, yet vsync stays trusted because Break comes before
        // each of them.
        const double at = 10.0 + wait * 0.001;
        pacer.Break();
        EXPECT_EQ(pacer.AfterFrame(true, at, at + 0.0005), 0);
    }
    EXPECT_TRUE(pacer.TrustsVsync());
}

}  // namespace
}  // namespace corvela::backends
