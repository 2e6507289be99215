#include "sdl/FrameLoop.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "sdl/KeyActions.h"

namespace corvela::backends {

namespace {

// A frame longer than this (a stall, a drag of the window) counts as this long, so that
// timed steps do not all fire at once afterwards.
constexpr double kLongestFrame = 0.1;
constexpr double kBackgroundWait = 0.1;

double PerformanceSeconds() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

int RefreshRateOf(SDL_Window& window) {
    SDL_DisplayMode mode{};
    return SDL_GetWindowDisplayMode(&window, &mode) == 0 ? mode.refresh_rate : 0;
}

}  // namespace

FrameLoop::FrameLoop(SdlWindow& window, SdlHost& host, engine::HostEvents& engine, Clock clock)
    : window_(window),
      host_(host),
      engine_(engine),
      clock_(clock ? std::move(clock) : Clock(PerformanceSeconds)),
      pacer_(RefreshRateOf(window.Window()), window.HasVsync()),
      wakeEvent_(SDL_RegisterEvents(1)) {
    SyncSize();
    if (wakeEvent_ != static_cast<Uint32>(-1)) {
        // A Post from another thread must end a wait for events.
        engine_.SetWakeUp([type = wakeEvent_] {
            SDL_Event wake{};
            wake.type = type;
            SDL_PushEvent(&wake);
        });
    }
}

FrameLoop::~FrameLoop() {
    engine_.SetWakeUp({});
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
        case SDL_WINDOWEVENT_EXPOSED:
            engine_.Redraw();
            break;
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
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            engine_.Redraw();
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

void FrameLoop::RunFrame(double seconds) {
    const double start = clock_();
    engine_.Tick(seconds);
    const bool presented = engine_.FrameDrawn();
    if (presented) {
        SDL_RenderPresent(&window_.Renderer());
    }
    Pace(presented, start);
}

void FrameLoop::Pace(bool presented, double start) {
    const double sleep = pacer_.AfterFrame(presented, start, clock_());
    if (sleep > 0) {
        SDL_Delay(static_cast<Uint32>(sleep * 1000));
    }
}

std::optional<SDL_Event> FrameLoop::WaitForEvent(double seconds) {
    SDL_Event event;
    int got = 0;
    if (std::isinf(seconds)) {
        got = SDL_WaitEvent(&event);
    } else {
        // Rounded up: waking a hair early would only cost a second wait.
        got = SDL_WaitEventTimeout(&event, static_cast<int>(std::ceil(seconds * 1000)));
    }
    if (got == 0) {
        return std::nullopt;
    }
    return event;
}

bool FrameLoop::PollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (!HandleEvent(event)) {
            return false;
        }
    }
    return true;
}

void FrameLoop::Run() {
    double last = clock_();
    while (true) {
        if (inBackground_) {
            // Paused, as on a phone: no time passes for the game and nothing is drawn.
            const std::optional<SDL_Event> event = WaitForEvent(kBackgroundWait);
            if ((event && !HandleEvent(*event)) || !PollEvents()) {
                return;
            }
            last = clock_();
            continue;
        }
        if (!PollEvents()) {
            return;
        }
        if (const double idle = engine_.SecondsToNextFrame(); idle > 0) {
            pacer_.Break();
            if (engine_.PrepareAhead()) {
                continue;  // events first, then perhaps more
            }
            const std::optional<SDL_Event> event = WaitForEvent(idle);
            const double now = clock_();
            // The whole wait passes, not only a frame's worth: what is due comes on time. It
            // passes before the event that ended it, or what that event starts (a toast, a
            // key's two-second window) would find its time already spent.
            engine_.PassIdleTime(std::min(now - last, idle));
            last = now;
            if (event && !HandleEvent(*event)) {
                return;
            }
            continue;
        }
        const double now = clock_();
        RunFrame(std::min(now - last, kLongestFrame));
        last = now;
    }
}

}  // namespace corvela::backends
