#include "web/ConsoleLog.h"

#include <cstdio>
#include <string>

namespace corvela::backends {

// stderr reaches the console from any thread, where a call into the page's script would run
// in a worker's own scope.
void ConsoleLog::Write(std::string_view line) {
    const std::string text = std::string(line) + "\n";
    std::lock_guard lock(mutex_);
    std::fputs(text.c_str(), stderr);
}

}  // namespace corvela::backends
