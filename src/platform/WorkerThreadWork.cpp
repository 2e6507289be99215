/*
 * Runs each piece of work on a detached thread, with a deadline that never comes; the loop calls
 * again if the work returns unfinished.
 */
#include "platform/WorkerThreadWork.h"

#include <system_error>
#include <thread>

namespace corvela::platform {

bool WorkerThreadWork::Start(ResumableWork work) {
    try {
        std::thread([work = std::move(work)] {
            while (!work(std::chrono::steady_clock::time_point::max())) {
            }
        }).detach();
        return true;
    } catch (const std::system_error&) {
        return false;
    }
}

}  // namespace corvela::platform
