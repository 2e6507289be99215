/*
 * Empties the page's event queue into the engine, one call per event and in queue order, and
 * remembers whether the page is hidden so that the engine hears only of changes.
 */
#include "web/PageEvents.h"

#include "web/JsBridge.h"

namespace corvela::backends {

namespace {

// The values are the kinds corvela_input_next returns, so their order must match the page's
// script; 0 ends the queue.
enum EventKind { kNone, kDown, kMove, kUp, kBackground, kForeground, kBack, kRedraw };

}  // namespace

PageEvents::PageEvents() {
    corvela_input_listen();
}

bool PageEvents::Deliver(engine::HostEvents& engine) {
    double pixels[2] = {0, 0};
    for (int kind = corvela_input_next(pixels); kind != kNone; kind = corvela_input_next(pixels)) {
        const engine::Vec2 at{static_cast<float>(pixels[0]), static_cast<float>(pixels[1])};
        switch (kind) {
            case kDown:
                engine.Touch({engine::TouchEvent::Phase::Down, 0, at});
                break;
            case kMove:
                engine.Touch({engine::TouchEvent::Phase::Move, 0, at});
                break;
            case kUp:
                engine.Touch({engine::TouchEvent::Phase::Up, 0, at});
                break;
            case kBackground:
            case kForeground:
                // A repeated notice is dropped: two kBackground events in a row give a single
                // SetInBackground(true), and a kForeground while already shown gives none.
                if (inBackground_ != (kind == kBackground)) {
                    inBackground_ = kind == kBackground;
                    engine.SetInBackground(inBackground_);
                }
                break;
            case kBack:
                engine.Back();
                break;
            case kRedraw:
                engine.Redraw();
                break;
            default:
                break;
        }
    }
    return inBackground_;
}

}  // namespace corvela::backends
