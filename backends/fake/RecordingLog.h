#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Log.h"

namespace corvela::backends {

// Keeps every line for tests to look at. Safe from any thread, as the real log.
class RecordingLog final : public platform::Log {
  public:
    void Write(std::string_view line) override;

    std::vector<std::string> Lines() const;
    // Whether some line contains `text`.
    bool Contains(std::string_view text) const;
    void Clear();

  private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
};

}  // namespace corvela::backends
