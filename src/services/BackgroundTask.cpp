/*
 * Runs the job on a thread and passes its text through `result_`, which both threads touch only
 * under the mutex.
 */
#include "services/BackgroundTask.h"

namespace corvela {

BackgroundTask::~BackgroundTask() {
    if (thread_.joinable()) {
        thread_.join();
    }
}

void BackgroundTask::Start(std::function<std::string()> job) {
    // A started thread stays joinable until the destructor joins it, so a second Start is ignored
    // even after the job has ended.
    if (thread_.joinable()) {
        return;
    }
    thread_ = std::thread([this, job = std::move(job)] {
        std::string text;
        try {
            text = job();
        } catch (...) {
            text.clear();  // a failed job reads as an empty text
        }
        std::lock_guard lock(mutex_);
        result_ = std::move(text);
    });
}

std::optional<std::string> BackgroundTask::TakeResult() {
    std::lock_guard lock(mutex_);
    std::optional<std::string> taken = std::move(result_);
    // A moved-from optional still holds a value; without the reset the next call would hand out a
    // second, spent text.
    result_.reset();
    taken_ = taken_ || taken.has_value();
    return taken;
}

}  // namespace corvela
