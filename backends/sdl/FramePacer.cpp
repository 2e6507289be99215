#include "sdl/FramePacer.h"

#include <algorithm>

namespace corvela::backends {

namespace {

constexpr int kUnknownRefreshHz = 60;
// Presents back to back less than this share of a display frame apart did not wait for it.
constexpr double kEarlyShare = 0.5;
// A waiting vsync may return early once or twice while its queue fills; more is no vsync.
constexpr int kEarlyPresentsToDistrust = 3;

}  // namespace

FramePacer::FramePacer(int refreshHz, bool vsyncClaimed)
    : period_(1.0 / (refreshHz > 0 ? refreshHz : kUnknownRefreshHz)), trusted_(vsyncClaimed) {}

double FramePacer::AfterFrame(bool presented, double start, double end) {
    if (presented && trusted_) {
        if (lastPresent_ >= 0 && end - lastPresent_ < kEarlyShare * period_) {
            trusted_ = ++early_ < kEarlyPresentsToDistrust;
        }
        lastPresent_ = end;
        if (trusted_) {
            return 0;
        }
    }
    lastPresent_ = -1;
    return std::max(0.0, period_ - (end - start));
}

}  // namespace corvela::backends
