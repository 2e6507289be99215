#pragma once

#include <cstdint>

namespace corvela::engine {

// Engine time. Seconds are kept in double so that long sessions of 1/60 s frames do not drift.
struct Time {
    static constexpr double kFixedStep = 0.02;

    double now = 0;           // seconds since the engine started, at the current frame
    float delta = 0;          // length of the current frame
    double fixedNow = 0;      // time of the fixed steps run so far
    std::uint64_t frame = 0;  // frames started so far

    // Waits end when the clock is this close to their end: 0.15f is a hair above 0.15, and a
    // wait of 0.15 s must not slip one frame because of it.
    static constexpr double kTolerance = 1e-5;
};

}  // namespace corvela::engine
