#pragma once

#include <chrono>
#include <functional>

#include "platform/BackgroundWork.h"

namespace corvela::platform {

// Background work without threads: a slice of each frame on the main thread, resumed in the
// next frame until the work ends. `post` runs a call in the next frame (Engine::Post).
class FrameSlicedWork final : public BackgroundWork {
  public:
    using Post = std::function<void(std::function<void()>)>;

    FrameSlicedWork(Post post, std::chrono::microseconds slice);

    bool Start(ResumableWork work) override;

  private:
    Post post_;
    std::chrono::microseconds slice_;
};

}  // namespace corvela::platform
