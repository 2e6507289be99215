#pragma once

#include <cstdint>
#include <utility>

#include "platform/engine/CoroutineSupport.h"

namespace corvela::engine {

struct Time;

// A stepwise routine: a coroutine that waits with `co_await WaitForSeconds{s}`. Start it with
// Component::StartRoutine; it then belongs to that component's object and stops when the
// object dies. It runs at once up to its first wait.
class Routine {
  public:
    struct promise_type {
        const Time* time = nullptr;
        double wakeAt = 0;
        std::uint64_t sleptInFrame = 0;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
        void Sleep(float seconds);
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    Handle Release() { return std::exchange(handle_, {}); }

  private:
    explicit Routine(Handle handle) : handle_(handle) {}
    void Reset() {
        if (handle_) {
            handle_.destroy();
        }
    }
    Handle handle_;
};

// Hands control back to the frame loop for this many seconds of engine time (at least one frame).
struct WaitForSeconds {
    float seconds = 0;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const { handle.promise().Sleep(seconds); }
    void await_resume() const noexcept {}
};

}  // namespace corvela::engine
