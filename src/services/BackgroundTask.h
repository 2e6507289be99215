#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace corvela {

// Runs one blocking job on its own thread and hands its text to the main thread, which asks
// for it each frame. Destroying the task waits for the job, which the HTTP client's time-out
// bounds.
class BackgroundTask {
  public:
    BackgroundTask() = default;
    ~BackgroundTask();
    BackgroundTask(const BackgroundTask&) = delete;
    BackgroundTask& operator=(const BackgroundTask&) = delete;

    // Starts `job`; a task runs one job in its life.
    void Start(std::function<std::string()> job);
    bool Started() const { return thread_.joinable(); }
    // Started, and its result not taken yet.
    bool Pending() const { return Started() && !taken_; }
    // The job's text once it has ended, exactly once; nothing before that.
    std::optional<std::string> TakeResult();

  private:
    std::mutex mutex_;
    std::optional<std::string> result_;
    bool taken_ = false;
    std::thread thread_;
};

}  // namespace corvela
