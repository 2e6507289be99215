#pragma once

#include "platform/engine/HostEvents.h"

namespace corvela::backends {

// Hands the page's queued events to the engine: one finger's touches in device pixels, the
// page hidden or shown, the back key, a picture to draw anew.
class PageEvents {
  public:
    PageEvents();

    // All events queued since the last call; returns whether the page is in the background.
    bool Deliver(engine::HostEvents& engine);

  private:
    bool inBackground_ = false;
};

}  // namespace corvela::backends
