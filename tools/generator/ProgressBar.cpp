/*
 * Shows progress as one line redrawn in place or as separate lines for a log. Update and Finish
 * both take the running total, not an increment, and format it through Status, which works out the
 * rate from the time since construction. Finish comes last and closes the line or writes the final
 * one.
 */
#include "ProgressBar.h"

#include <cmath>
#include <cstdio>

namespace corvela::generator {

namespace {

constexpr std::size_t kBarWidth = 30;

}  // namespace

std::string MinutesAndSeconds(double seconds) {
    // Rounding before the split keeps the seconds below 60: 59.6 gives 1:00, not 0:60.
    const auto whole = static_cast<long>(std::lround(seconds));
    char text[32];
    std::snprintf(text, sizeof text, "%ld:%02ld", whole / 60, whole % 60);
    return text;
}

ProgressBar::ProgressBar(std::size_t wanted, bool terminal, std::ostream& out)
    : wanted_(wanted), terminal_(terminal), out_(out), started_(std::chrono::steady_clock::now()) {}

std::string ProgressBar::Status(std::size_t found) const {
    const double elapsed =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
    const double rate = elapsed > 0 ? static_cast<double>(found) / elapsed : 0;
    char text[128];
    if (found > 0 && found < wanted_) {
        std::snprintf(text, sizeof text, "%zu/%zu levels, %.1f/s, %s left", found, wanted_, rate,
                      MinutesAndSeconds(static_cast<double>(wanted_ - found) / rate).c_str());
    } else {
        std::snprintf(text, sizeof text, "%zu/%zu levels, %.1f/s, %s", found, wanted_, rate,
                      MinutesAndSeconds(elapsed).c_str());
    }
    return text;
}

void ProgressBar::Update(std::size_t found) {
    if (terminal_) {
        // `found` must not exceed wanted_, or the unsigned kBarWidth - filled wraps round. 7 of 20
        // fills 7 * 30 / 20 = 10 places.
        const std::size_t filled = wanted_ == 0 ? kBarWidth : found * kBarWidth / wanted_;
        out_ << "\r[" << std::string(filled, '#') << std::string(kBarWidth - filled, '-') << "] "
             << Status(found) << "\x1b[K" << std::flush;
        return;
    }
    const std::size_t tenth = wanted_ == 0 ? 10 : found * 10 / wanted_;
    // A jump from 10% to 45% writes one line, not three.
    if (tenth > lastLineTenth_ && found < wanted_) {
        lastLineTenth_ = tenth;
        out_ << Status(found) << '\n' << std::flush;
    }
}

void ProgressBar::Finish(std::size_t found) {
    if (terminal_) {
        Update(found);
        out_ << '\n';
    } else {
        out_ << Status(found) << '\n';
    }
    out_ << std::flush;
}

}  // namespace corvela::generator
