#pragma once

#include "platform/BackgroundWork.h"

namespace corvela::platform {

// Each piece of work on a detached thread of its own, at one go; nobody waits for it, so
// the work must own what it touches.
class WorkerThreadWork final : public BackgroundWork {
  public:
    bool Start(ResumableWork work) override;
};

}  // namespace corvela::platform
