/*
 * Runs resumable work in posted calls, one slice to a call. Start wraps the work in a shared run
 * and posts its first slice; a slice that ends before the work does posts the next one.
 */
#include "platform/FrameSlicedWork.h"

#include <memory>

namespace corvela::platform {

namespace {

struct SlicedRun : std::enable_shared_from_this<SlicedRun> {
    SlicedRun(FrameSlicedWork::Post postCall, std::chrono::microseconds length,
              ResumableWork resumable)
        : post(std::move(postCall)), slice(length), work(std::move(resumable)) {}

    void RunSlice() {
        if (!work(std::chrono::steady_clock::now() + slice)) {
            // The captured pointer keeps the run alive between slices. Once the work answers true
            // nothing more is posted, and the run is freed with the last call that held it.
            post([self = shared_from_this()] { self->RunSlice(); });
        }
    }

    FrameSlicedWork::Post post;
    std::chrono::microseconds slice;
    ResumableWork work;
};

}  // namespace

FrameSlicedWork::FrameSlicedWork(Post post, std::chrono::microseconds slice)
    : post_(std::move(post)), slice_(slice) {}

bool FrameSlicedWork::Start(ResumableWork work) {
    auto run = std::make_shared<SlicedRun>(post_, slice_, std::move(work));
    // The first slice in the next frame too: the screen that starts the work shows first.
    post_([run] { run->RunSlice(); });
    return true;
}

}  // namespace corvela::platform
