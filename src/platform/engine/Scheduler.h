#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/engine/Routine.h"
#include "platform/engine/Time.h"

namespace corvela::engine {

// Delayed calls and stepwise routines, each owned by an object (by its serial) and dropped
// when that object dies. What is due runs once per frame, after the components' updates.
class Scheduler {
  public:
    explicit Scheduler(const Time& time) : time_(time) {}
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    void Invoke(std::uint64_t owner, float seconds, std::function<void()> call);
    // Runs the routine at once up to its first wait.
    void Start(std::uint64_t owner, Routine routine);
    void CancelOwner(std::uint64_t owner);
    void RunDue();

    // The engine time at which the next delayed call or routine is due; none when nothing
    // waits. What was scheduled in the current frame is due no earlier than the next frame.
    std::optional<double> NextDue() const;

    std::size_t PendingCalls() const { return calls_.size(); }
    std::size_t RunningRoutines() const { return routines_.size(); }

  private:
    struct Call {
        std::uint64_t id;
        std::uint64_t owner;
        double due;
        std::uint64_t frame;
        std::function<void()> call;
    };
    struct Running {
        std::uint64_t id;
        std::uint64_t owner;
        Routine::Handle handle;
        bool cancelled = false;
    };

    bool IsDue(double due, std::uint64_t scheduledInFrame) const;
    // Resumes one routine; a routine that ended or whose owner died meanwhile is dropped.
    void Resume(std::uint64_t id);

    const Time& time_;
    std::uint64_t nextId_ = 1;
    std::vector<std::uint64_t> resuming_;  // routines on the call stack right now
    std::vector<Call> calls_;
    std::vector<Running> routines_;
};

}  // namespace corvela::engine
