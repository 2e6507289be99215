#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "fake/RecordingLog.h"
#include "log/StderrFileLog.h"

namespace corvela::desktop {

// The usual log on the console and in the data folder, with every line of the run kept for a
// script to look at. Safe from any thread, as both logs are.
class KeepingLog final : public platform::Log {
  public:
    void Write(std::string_view line) override {
        out_.Write(line);
        kept_.Write(line);
    }

    std::vector<std::string> Lines() const { return kept_.Lines(); }

  private:
    backends::StderrFileLog out_;
    backends::RecordingLog kept_;
};

}  // namespace corvela::desktop
