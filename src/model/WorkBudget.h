#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>

namespace corvela {

// How long a piece of resumable work may go on before it pauses: until a deadline (a time
// slice of the frame) or without one (a worker thread), and never past a stop request.
class WorkBudget {
  public:
    using Clock = std::chrono::steady_clock;

    WorkBudget(Clock::time_point deadline, const std::atomic<bool>& stop)
        : deadline_(deadline), stop_(stop) {}

    static Clock::time_point NoDeadline() { return Clock::time_point::max(); }

    // Asked before every step. The clock is read only every few hundred steps: a step is
    // tens of nanoseconds, so a slice overruns its deadline by microseconds at most.
    bool Spent() {
        if (StopRequested()) {
            return true;
        }
        if (deadline_ == NoDeadline() || (++steps_ & kClockEvery) != 0) {
            return false;
        }
        return Clock::now() >= deadline_;
    }

    bool StopRequested() const { return stop_.load(std::memory_order_relaxed); }

  private:
    static constexpr std::uint32_t kClockEvery = 255;

    Clock::time_point deadline_;
    const std::atomic<bool>& stop_;
    std::uint32_t steps_ = 0;
};

}  // namespace corvela
