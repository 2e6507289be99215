#pragma once

#include <chrono>
#include <functional>

namespace corvela::platform {

// Work that pauses and resumes: each call goes on until the deadline or the work's end and
// says whether the work has ended.
using ResumableWork = std::function<bool(std::chrono::steady_clock::time_point deadline)>;

// Where the game's background work runs: on a worker thread where there are threads, or in
// slices of the main thread's frames where there are none. The program chooses.
class BackgroundWork {
  public:
    virtual ~BackgroundWork() = default;
    // False when the work cannot run here at all; it has then not been called.
    virtual bool Start(ResumableWork work) = 0;
};

}  // namespace corvela::platform
