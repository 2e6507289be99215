/*
 * Delayed calls and routines wait in two lists, each entry carrying an id from one shared counter
 * and its owner's serial. RunDue notes the ids of what is due and looks each one up again just
 * before running it, since the code it runs may add or cancel entries. Every resumption of a
 * routine goes through Resume, which tracks the routines on the call stack so that CancelOwner
 * does not destroy one in mid-run.
 */
#include "platform/engine/Scheduler.h"

#include <algorithm>
#include <utility>

namespace corvela::engine {

void Routine::promise_type::Sleep(float seconds) {
    // Counted from the current frame's time, so a late wake-up pushes the following waits back
    // too. Start must have set `time` before the routine first sleeps.
    wakeAt = time->now + static_cast<double>(seconds);
    sleptInFrame = time->frame;
}

Scheduler::~Scheduler() {
    for (Running& running : routines_) {
        running.handle.destroy();
    }
}

bool Scheduler::IsDue(double due, std::uint64_t scheduledInFrame) const {
    // The frame check makes even a zero wait last until the next frame: scheduled in frame 10, it
    // can run in frame 11 at the earliest.
    return time_.frame > scheduledInFrame && time_.now + Time::kTolerance >= due;
}

void Scheduler::Invoke(std::uint64_t owner, float seconds, std::function<void()> call) {
    calls_.push_back(
        {nextId_++, owner, time_.now + static_cast<double>(seconds), time_.frame, std::move(call)});
}

void Scheduler::Start(std::uint64_t owner, Routine routine) {
    // From here on the scheduler owns the coroutine frame and must destroy it.
    Routine::Handle handle = routine.Release();
    if (!handle) {
        return;
    }
    handle.promise().time = &time_;
    const std::uint64_t id = nextId_++;
    routines_.push_back({id, owner, handle});
    Resume(id);
}

void Scheduler::CancelOwner(std::uint64_t owner) {
    std::erase_if(calls_, [owner](const Call& c) { return c.owner == owner; });
    std::erase_if(routines_, [this, owner](Running& r) {
        if (r.owner != owner) {
            return false;
        }
        // A routine that destroys its own object is still running: it is dropped when it yields.
        if (std::find(resuming_.begin(), resuming_.end(), r.id) != resuming_.end()) {
            // Destroying a coroutine that is not suspended is undefined behaviour, so Resume does
            // it once control is back there.
            r.cancelled = true;
            return false;
        }
        r.handle.destroy();
        return true;
    });
}

void Scheduler::Resume(std::uint64_t id) {
    auto find = [this, id] {
        return std::find_if(routines_.begin(), routines_.end(),
                            [id](const Running& r) { return r.id == id; });
    };
    auto it = find();
    if (it == routines_.end()) {
        return;
    }
    // Copied out, because `it` may dangle once the routine has run.
    Routine::Handle handle = it->handle;
    // Used as a stack: a routine that starts another has both ids here until the inner one yields.
    resuming_.push_back(id);
    handle.resume();
    resuming_.pop_back();
    it = find();  // the routine may have started others, which moves the vector
    if (it != routines_.end() && (handle.done() || it->cancelled)) {
        handle.destroy();
        routines_.erase(it);
    }
}

std::optional<double> Scheduler::NextDue() const {
    std::optional<double> next;
    const auto consider = [&next](double due) {
        if (!next || due < *next) {
            next = due;
        }
    };
    for (const Call& c : calls_) {
        consider(c.due);
    }
    for (const Running& r : routines_) {
        // A routine on the call stack right now has not waited yet: it is not asleep.
        if (std::find(resuming_.begin(), resuming_.end(), r.id) == resuming_.end()) {
            consider(r.handle.promise().wakeAt);
        }
    }
    return next;
}

void Scheduler::RunDue() {
    // Ids first: what runs may schedule or cancel others.
    std::vector<std::pair<double, std::uint64_t>> dueCalls;
    for (const Call& c : calls_) {
        if (IsDue(c.due, c.frame)) {
            dueCalls.emplace_back(c.due, c.id);
        }
    }
    // Sorts by due time, then by id, so calls due together run in the order they were scheduled:
    // (0.5, 7), (0.4, 9), (0.5, 3) run as 9, 3, 7.
    std::sort(dueCalls.begin(), dueCalls.end());
    for (const auto& [due, id] : dueCalls) {
        auto it = std::find_if(calls_.begin(), calls_.end(),
                               [id = id](const Call& c) { return c.id == id; });
        // An earlier call in this loop may have cancelled this one's owner.
        if (it == calls_.end()) {
            continue;
        }
        // Moved out and erased before it runs, because the call may grow `calls_` or cancel its
        // own owner, either of which could destroy the function while it executes.
        std::function<void()> call = std::move(it->call);
        calls_.erase(it);
        call();
    }

    // Gathered after the calls have run, so routines they cancelled are already gone. Routines
    // resume in the order they were started, not by wake time.
    std::vector<std::uint64_t> dueRoutines;
    for (const Running& r : routines_) {
        const auto& promise = r.handle.promise();
        if (IsDue(promise.wakeAt, promise.sleptInFrame)) {
            dueRoutines.push_back(r.id);
        }
    }
    for (std::uint64_t id : dueRoutines) {
        Resume(id);
    }
}

}  // namespace corvela::engine
