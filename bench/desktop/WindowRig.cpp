#include "WindowRig.h"

#include <pthread.h>
#include <sys/resource.h>
#include <time.h>

#include <chrono>
#include <thread>

#include "GameLook.h"
#include "headless/FolderResources.h"
#include "sdl/FrameLoop.h"

namespace corvela::bench {

namespace {

Uint32 WindowedSubsystems() {
    if (SDL_getenv("DISPLAY") == nullptr && SDL_getenv("WAYLAND_DISPLAY") == nullptr) {
        throw std::runtime_error("no display to open a window on");
    }
    // The headless runs before set the dummy driver, whose waiting for events polls: a window
    // must be on the display's own, as the game's is.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    return SDL_INIT_VIDEO | SDL_INIT_EVENTS;
}

backends::WindowOptions WindowOf(int width, int height, bool softwareRenderer) {
    // A software window before left its hint for plain-memory window pixels, which would
    // keep this one from an accelerated renderer: each run starts as the game does.
    SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
    backends::WindowOptions options;
    options.width = width;
    options.height = height;
    options.softwareRenderer = softwareRenderer;
    return options;
}

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) {
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double ThreadSeconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

}  // namespace

WindowRig::WindowRig(int width, int height, bool softwareRenderer, const std::string& scene)
    : settings_(LoadGameSettings(backends::FolderResources(DesktopBenchFiles().assets), log_)),
      libraries_(WindowedSubsystems()),
      window_(WindowOf(width, height, softwareRenderer)),
      host_(log_, "en", window_.PixelSize().x, window_.PixelSize().y),
      renderer_(window_.Renderer(),
                {DesktopBenchFiles().assets / "sprites", DesktopBenchFiles().font}, log_),
      phone_(log_, host_, std::nullopt, settings_.storePageUrl),
      game_({DesktopBenchFiles().assets, host_, renderer_, log_, preferences_, gamesStore_, audio_,
             nullptr, phone_, calendar_, settings_, BackgroundMode::WorkerThread}) {
    renderer_.SetClearColor(kBackground);
    game_.Start(scene);
}

void WindowRig::Frame() {
    game_.Engine().Tick(1.0 / 60);
    SDL_RenderPresent(&window_.Renderer());
}

LoopShares WindowRig::LoopCpuShare(double warmUp, double seconds) {
    LoopShares shares;
    // The loop's own thread, as the game's loop runs; the process also holds what earlier
    // runs of the benchmark left (threads of searches told to stop, SDL's own).
    clockid_t loopClock{};
    pthread_getcpuclockid(pthread_self(), &loopClock);
    std::thread clock([&] {
        std::this_thread::sleep_for(std::chrono::duration<double>(warmUp));
        const double before = CpuSeconds();
        const double loopBefore = ThreadSeconds(loopClock);
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
        shares.process = (CpuSeconds() - before) / seconds;
        shares.loop = (ThreadSeconds(loopClock) - loopBefore) / seconds;
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    });
    backends::FrameLoop(window_, host_, game_.Engine()).Run();
    clock.join();
    return shares;
}

}  // namespace corvela::bench
