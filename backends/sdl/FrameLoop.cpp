#include "sdl/FrameLoop.h"

#include <algorithm>

#include "sdl/KeyActions.h"

namespace corvela::backends {

namespace {

// A frame longer than this (a stall, a drag of the window) counts as this long, so that
// timed steps do not all fire at once afterwards.
constexpr double kLongestFrame = 0.1;
constexpr double kFrameWithoutVsync = 1.0 / 60;

}  // namespace

FrameLoop::FrameLoop(SdlWindow& window, SdlHost& host, engine::HostEvents& engine)
    : window_(window), host_(host), engine_(engine) {
    SyncSize();
}

void FrameLoop::SyncSize() {
    const SDL_Point pixels = window_.PixelSize();
    const SDL_Point points = window_.WindowSize();
    host_.SetScreenSize(pixels.x, pixels.y);
    gestures_.SetGeometry(points.x, points.y, pixels.x, pixels.y);
}

void FrameLoop::SetInBackground(bool inBackground) {
    if (inBackground_ == inBackground) {
        return;
    }
    inBackground_ = inBackground;
    engine_.SetInBackground(inBackground);
}

void FrameLoop::HandleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
            SyncSize();
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            SetInBackground(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
            SetInBackground(false);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // A drag whose release happens in another window ends here.
            for (const engine::TouchEvent& release : gestures_.Cancel()) {
                engine_.Touch(release);
            }
            break;
        default:
            break;
    }
}

bool FrameLoop::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            return false;
        case SDL_APP_WILLENTERBACKGROUND:
            SetInBackground(true);
            return true;
        case SDL_APP_DIDENTERFOREGROUND:
            SetInBackground(false);
            return true;
        case SDL_WINDOWEVENT:
            HandleWindowEvent(event.window);
            return true;
        case SDL_KEYDOWN:
            switch (ActionForKey(event.key)) {
                case KeyAction::Back:
                    engine_.Back();
                    break;
                case KeyAction::ToggleFullScreen:
                    window_.ToggleFullScreen();
                    SyncSize();
                    break;
                case KeyAction::None:
                    break;
            }
            return true;
        default:
            if (auto touch = gestures_.Map(event)) {
                engine_.Touch(*touch);
            }
            return true;
    }
}

void FrameLoop::Run() {
    const double tick = 1.0 / static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    while (true) {
        SDL_Event event;
        // In the background the game is paused, as on a phone: it only waits for events.
        if (inBackground_ && SDL_WaitEventTimeout(&event, 100) != 0 && !HandleEvent(event)) {
            return;
        }
        while (SDL_PollEvent(&event)) {
            if (!HandleEvent(event)) {
                return;
            }
        }
        const Uint64 now = SDL_GetPerformanceCounter();
        const double seconds = std::min(static_cast<double>(now - last) * tick, kLongestFrame);
        last = now;
        if (inBackground_) {
            continue;
        }
        engine_.Tick(seconds);
        SDL_RenderPresent(&window_.Renderer());
        if (!window_.HasVsync()) {
            // Without vsync nothing else paces the loop.
            const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) * tick;
            if (spent < kFrameWithoutVsync) {
                SDL_Delay(static_cast<Uint32>((kFrameWithoutVsync - spent) * 1000));
            }
        }
    }
}

}  // namespace corvela::backends
