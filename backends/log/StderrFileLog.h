#pragma once

#include <cstdio>
#include <filesystem>
#include <mutex>
#include <string_view>

#include "platform/Log.h"

namespace corvela::backends {

// Writes each line to the console and appends it to a file. Safe to call from
// any thread: a line is written whole, never mixed with another.
//
// A file that cannot be opened leaves the console only (said once on it). A
// file grown past a megabyte at start is kept as "<name>.1" and begun anew.
class StderrFileLog final : public platform::Log {
  public:
    // The file "corvela.log" in the user's data folder.
    StderrFileLog();
    // `console` is stderr unless a test wants the lines elsewhere.
    explicit StderrFileLog(const std::filesystem::path& file, std::FILE* console = stderr);
    ~StderrFileLog() override;

    StderrFileLog(const StderrFileLog&) = delete;
    StderrFileLog& operator=(const StderrFileLog&) = delete;

    void Write(std::string_view line) override;

  private:
    std::mutex mutex_;
    std::FILE* console_;
    std::FILE* file_ = nullptr;
};

}  // namespace corvela::backends
