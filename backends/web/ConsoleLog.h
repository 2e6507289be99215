#pragma once

#include <mutex>
#include <string_view>

#include "platform/Log.h"

namespace corvela::backends {

// The log on the browser's console. Safe from any thread: a line is written whole.
class ConsoleLog final : public platform::Log {
  public:
    void Write(std::string_view line) override;

  private:
    std::mutex mutex_;
};

}  // namespace corvela::backends
