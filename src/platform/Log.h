#pragma once

#include <string_view>

namespace corvela::platform {

// The diagnostic log: plain lines, no levels.
class Log {
  public:
    virtual ~Log() = default;
    virtual void Write(std::string_view line) = 0;
};

}  // namespace corvela::platform
