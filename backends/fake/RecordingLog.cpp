/*
 * Collects log lines in memory under one mutex, which every method takes, so threads can write
 * while another reads.
 */
#include "RecordingLog.h"

#include <algorithm>

namespace corvela::backends {

void RecordingLog::Write(std::string_view line) {
    std::lock_guard lock(mutex_);
    lines_.emplace_back(line);
}

std::vector<std::string> RecordingLog::Lines() const {
    std::lock_guard lock(mutex_);
    // The copy is made before the lock is released, so later writes do not change what the caller
    // holds.
    return lines_;
}

bool RecordingLog::Contains(std::string_view text) const {
    std::lock_guard lock(mutex_);
    return std::any_of(lines_.begin(), lines_.end(), [text](const std::string& line) {
        return line.find(text) != std::string::npos;
    });
}

void RecordingLog::Clear() {
    const std::lock_guard lock(mutex_);
    lines_.clear();
}

}  // namespace corvela::backends
